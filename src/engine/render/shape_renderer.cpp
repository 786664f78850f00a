/*
 * Keeps a list of shapes as closures with their bounds, and replays the visible ones on each draw.
 * The `Add...` methods capture their arguments by value and pass through `Add`, so later changes
 * to the caller's values have no effect on a stored shape.
 */
#include "engine/render/shape_renderer.h"

#include "engine/render/outline.h"

namespace {

// `Around` takes the full size, hence twice the radius: a radius of 3 gives a square with sides of
// 6.
Rect CircleBounds(Vec2 center, float radius) {
    return Rect::Around(center, Vec2(2 * radius));
}

}  // namespace

ShapeRenderer& ShapeRenderer::AddRoundedRect(Rect area, float radius, Paint paint) {
    return Add(area, [=](const DrawContext& context) { Shapes::FillRoundedRect(context, area, radius, paint); });
}

ShapeRenderer& ShapeRenderer::AddDisc(Vec2 center, float radius, Paint paint) {
    return Add(CircleBounds(center, radius),
               [=](const DrawContext& context) { Shapes::FillDisc(context, center, radius, paint); });
}

ShapeRenderer& ShapeRenderer::AddRing(Vec2 center, float radius, float width, Paint paint) {
    return Add(CircleBounds(center, radius),
               [=](const DrawContext& context) { Shapes::StrokeRing(context, center, radius, width, paint); });
}

ShapeRenderer& ShapeRenderer::AddGlow(Vec2 center, float radius, Color glow) {
    return Add(CircleBounds(center, radius),
               [=](const DrawContext& context) { Shapes::Glow(context, center, radius, glow); });
}

ShapeRenderer& ShapeRenderer::AddLine(std::vector<Vec2> points, float width, Paint paint, LineEnds ends) {
    // Must be measured before the points are moved into the closure, which leaves the vector
    // empty.
    const Rect bounds = Outline::Bounds(points).Grown(width);
    return Add(bounds, [points = std::move(points), width, paint, ends](const DrawContext& context) {
        Shapes::StrokeLine(context, points, width, paint, ends);
    });
}

ShapeRenderer& ShapeRenderer::Add(Rect bounds, std::function<void(const DrawContext&)> draw) {
    // An empty function is accepted here but throws once `Draw` calls it.
    shapes.push_back({bounds, std::move(draw)});
    return *this;
}

void ShapeRenderer::Draw(DrawContext& context) {
    // Set before the loop because the closures receive the context as const and cannot set it
    // themselves.
    context.tint = color;
    for (const Shape& shape : shapes) {
        if (context.IsVisible(shape.bounds)) shape.draw(context);
    }
}
