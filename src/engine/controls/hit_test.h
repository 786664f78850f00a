// What lies under a point of the canvas, and what of a canvas can be seen.
#pragma once

#include "engine/geometry.h"

class SceneObject;

namespace HitTest {

// The top-most object that stops the pointer, through all canvases, groups and clips.
SceneObject* ObjectAt(Vec2 point);
// The object that a click there would go to: the one that is hit, or its nearest ancestor with a pointer handler.
SceneObject* ClickTargetAt(Vec2 point);

// The upright box, in canvas units, around a rectangle of the object's own units.
Rect BoundsOnCanvas(const SceneObject& object, Rect area);
// The part of the screen that the clips on and above the object leave open.
Rect WindowOnto(const SceneObject& object);
// The product of the canvas groups on and above it.
float InheritedAlpha(const SceneObject& object);

}  // namespace HitTest
