// Small habits that a scene gives its objects.
#pragma once

#include <functional>

#include "base/event.h"
#include "scenes/kit/graphics.h"

// While the object is active, after the frame's updates and before its layout.
void EveryFrame(SceneObject& object, Action action);
void WhenEnabled(SceneObject& object, Action action);
// Keeps the object, which must have a parent, active exactly while the condition holds.
void ShowWhile(SceneObject& object, std::function<bool()> condition);
// It fades in whenever it is activated, growing from that scale, and its controls take clicks once it has.
void Appear(SceneObject& object, float fromScale = 1);

// Gives a text on `holder` that is not drawn itself: its first line shows in `heading` and the others in `body`, so
// that the two can differ in weight and shrink apart. A label with nothing to show is inactive.
Text& Headline(SceneObject& holder, Text& heading, Text& body);
