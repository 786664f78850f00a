/*
 * Plain geometry without state, used for cutting curves, offsetting edges and finding bounds.
 */
#include "engine/render/outline.h"

#include <algorithm>
#include <cmath>

int Outline::SegmentCount(float radiusPixels, float sweepDegrees) {
    // An arc of angle a strays about r × a² / 8 from its chord.
    constexpr float tolerancePixels = 0.1f;
    constexpr float mostSegments = 128;
    // At radius 10 a step is 0.28 radians, so a full circle takes 23 pieces. Radii below 1 count
    // as 1.
    const float step = std::sqrt(8 * tolerancePixels / std::fmax(radiusPixels, 1));
    return static_cast<int>(std::fmin(std::fmax(std::ceil(Radians(std::abs(sweepDegrees)) / step), 1), mostSegments));
}

Vec2 Outline::Normal(Vec2 direction) {
    const float length = glm::length(direction);
    return length > 1e-5f ? Vec2(-direction.y, direction.x) / length : Vec2(0);
}

Vec2 Outline::Mitre(Vec2 incoming, Vec2 outgoing) {
    const Vec2 before = Normal(incoming);
    const Vec2 after = Normal(outgoing);
    constexpr float sharpest = 0.2f;
    // For a right turn of the normals from (0, 1) to (-1, 0) the result is (-1, 1), one unit from
    // both edges. When a line doubles back the sum nears zero, and the lower limit prevents a
    // division by it.
    return (before + after) / std::max(1 + glm::dot(before, after), sharpest);
}

float Outline::SignedArea(std::span<const Vec2> corners) {
    float twice = 0;
    // Written as `i + 1 < size` because the unsigned `size - 1` would wrap around for no corners.
    // Fewer than three give zero.
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        twice += Cross(corners[i] - corners[0], corners[i + 1] - corners[0]);
    }
    return twice / 2;
}

Rect Outline::Bounds(std::span<const Vec2> points) {
    if (points.empty()) return {};
    Vec2 min = points.front();
    Vec2 max = min;
    for (const Vec2 point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return {min, max - min};
}

Rect Outline::Bounds(const Affine& transform, Rect area) {
    // A unit square turned by 45 degrees gives 1.41 by 1.41.
    const Vec2 size = glm::abs(transform.xAxis * area.size.x) + glm::abs(transform.yAxis * area.size.y);
    return Rect::Around(transform.Point(area.Center()), size);
}
