// A control on the screen, worked as a player would: through the real input path.
#pragma once

#include <string>

#include "engine/scene/scene_object.h"

class HeadlessHost;

// Every action steps the frames that it takes.
class ControlHandle {
public:
    ControlHandle(HeadlessHost& host, SceneObject& object) : host(&host), object(object) {}

    SceneObject& Object() const { return *object; }
    // In canvas units.
    Vec2 Center() const;
    // An input field's value, or else the visible texts on and below it, one a line and without their tags.
    std::string Text() const;

    void Hover() const;
    void Click() const;
    // From its centre, at an even pace. Resting before the release leaves a list no speed to coast with.
    void Drag(Vec2 by, double seconds = 0.25, double restSeconds = 0) const;
    // Positive is away from the player, which scrolls towards the top.
    void Wheel(float notches) const;
    // Clicks an input field and replaces its text.
    void Type(const std::string& text) const;

private:
    HeadlessHost* host;
    Ref<SceneObject> object;
};
