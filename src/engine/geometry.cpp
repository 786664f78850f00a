/*
 * Builds and inverts plane transforms and converts between angles and directions.
 */
#include "engine/geometry.h"

#include <cmath>

float SignedAngle(float degrees) {
    const float angle = std::remainder(degrees, 360.0f);
    // The remainder can be exactly 180, which belongs at -180 here; 270 has already become -90.
    return angle >= 180 ? angle - 360 : angle;
}

float AngleOf(Vec2 direction) {
    return Degrees(std::atan2(direction.y, direction.x));
}

Vec2 DirectionAt(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 right = degrees == 0 ? Vec2(1, 0) : DirectionAt(degrees);
    return {right * scale.x, Vec2(-right.y, right.x) * scale.y, position};
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (!std::isnormal(determinant)) return {{}, {}, {}};
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, {}};
    // The old origin must map to zero: with scale 2 and origin 10, the inverse halves and then
    // subtracts 5.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}
