/*
 * A context is copied and its matrix replaced for each change of units, while all copies write to
 * the same draw list.
 */
#include "engine/render/draw_context.h"

#include <algorithm>

#include "engine/render/outline.h"

Color Paint::At(Vec2 point) const {
    const Vec2 line = end - start;
    const float lengthSquared = glm::dot(line, line);
    // Projects the point onto the line: from (0, 0) to (10, 0), the point (4, 7) gives 40 / 100, a
    // blend of 0.4. A line without length, as in a plain paint, would divide by zero.
    return lengthSquared > 0 ? Lerp(from, to, Clamp01(glm::dot(point - start, line) / lengthSquared)) : from;
}

Vec2 DrawContext::AxisScales() const {
    return {glm::length(toPixels.xAxis), glm::length(toPixels.yAxis)};
}

float DrawContext::PixelsPerUnit() const {
    const Vec2 scales = AxisScales();
    return std::max(scales.x, scales.y);
}

Rect DrawContext::PixelBounds(Rect area) const {
    return Outline::Bounds(toPixels, area);
}

bool DrawContext::IsVisible(Rect area) const {
    constexpr float smoothEdgePixels = 1;
    const Vec2 shown = PixelBounds(area).Grown(smoothEdgePixels).Intersection(list.Clip()).size;
    return alpha * tint.a > 0 && std::abs(toPixels.Determinant()) > 1e-12f && shown.x > 0 && shown.y > 0;
}

DrawContext DrawContext::InWorld() const {
    DrawContext world = *this;
    world.toPixels = worldToPixels;
    return world;
}

DrawContext DrawContext::Placed(Vec2 position, float degrees, Vec2 scale) const {
    DrawContext placed = *this;
    // The right-hand matrix applies first, so the placement is in the drawable's units.
    placed.toPixels = toPixels * Affine::From(position, degrees, scale);
    return placed;
}
