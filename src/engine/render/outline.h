// What the filled shapes and the lines share: how finely a curve is cut, and which way a corner faces.
#pragma once

#include <span>

#include "engine/geometry.h"

namespace Outline {

// Enough straight pieces for the arc to look round.
int SegmentCount(float radiusPixels, float sweepDegrees);

// The unit vector to the left of a direction, when y points up; zero for no direction.
Vec2 Normal(Vec2 direction);

// The offset that moves a corner one unit to the left of both of its edges. Sharp corners are cut short.
Vec2 Mitre(Vec2 incoming, Vec2 outgoing);

// Positive when the corners run anticlockwise with y up.
float SignedArea(std::span<const Vec2> corners);
Rect Bounds(std::span<const Vec2> points);
// The upright box around a rectangle that has been transformed.
Rect Bounds(const Affine& transform, Rect area);

}  // namespace Outline
