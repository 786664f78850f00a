// The few controls that are hovered, pressed or disabled just now, for the graphics within them to draw accordingly.
#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

struct DrawContext;

struct ControlLook {
    const Component* owner = nullptr;
    Ref<SceneObject> movingPart;
    // From -1 (pressed) over 0 to 1 (hovered).
    float lift = 0;
    float alpha = 1;
};

// Reached with Shared<ControlLooks>().
class ControlLooks {
public:
    // So many may fade out at once while a list runs by under the pointer.
    ControlLooks() { looks.reserve(16); }

    // Replaces the look of the same owner. A plain one takes it off the list.
    void Set(ControlLook look);

    // Scales and fades the context for a graphic on `object`, and gives its glare.
    float Apply(const SceneObject& object, DrawContext& context) const;

private:
    std::vector<ControlLook> looks;
};
