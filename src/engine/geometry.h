// Vectors, rectangles and plane transforms. Everywhere y points up and angles are degrees, anticlockwise.
#pragma once

#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

constexpr float pi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) {
    return degrees * (pi / 180);
}

constexpr float Degrees(float radians) {
    return radians * (180 / pi);
}

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

// Not clamped.
template <class T>
constexpr T Lerp(T from, T to, float share) {
    return from + (to - from) * share;
}

// The same angle within [-180, 180).
float SignedAngle(float degrees);
float AngleOf(Vec2 direction);
Vec2 DirectionAt(float degrees);

// Positive when `to` lies anticlockwise of `from`.
inline float Cross(Vec2 from, Vec2 to) {
    return from.x * to.y - from.y * to.x;
}

struct Rect {
    Vec2 min{};
    Vec2 size{};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, size}; }
    static Rect Between(Vec2 min, Vec2 max) { return {min, glm::max(max - min, Vec2(0))}; }

    Rect Grown(float margin) const { return {min - margin, size + 2 * margin}; }
    Rect Union(Rect other) const { return Between(glm::min(min, other.min), glm::max(Max(), other.Max())); }
    Rect Intersection(Rect other) const { return Between(glm::max(min, other.min), glm::min(Max(), other.Max())); }

    Vec2 Max() const { return min + size; }
    Vec2 Center() const { return min + size * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= Max().x && p.y <= Max().y; }
    bool operator==(const Rect&) const = default;
};

struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{};

    // Scales, then turns, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 Direction(Vec2 direction) const { return xAxis * direction.x + yAxis * direction.y; }
    Vec2 Point(Vec2 point) const { return Direction(point) + origin; }
    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    // A flattened transform has no inverse; its answer maps every point to zero.
    Affine Inverse() const;

    // Applies `inner` first.
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
    }
};
