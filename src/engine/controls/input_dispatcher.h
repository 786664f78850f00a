// Hands the frame's pointer and keyboard events to the controls.
#pragma once

#include <optional>

#include "engine/controls/pointer_handlers.h"
#include "engine/scene/scene_object.h"

struct InputEvent;

// Reached with Shared<InputDispatcher>().
class InputDispatcher {
public:
    // For the runtime, before the updates.
    void Dispatch();

private:
    struct Press {
        Ref<SceneObject> clickTarget;
        Ref<SceneObject> dragTarget;
        float dragThreshold = 0;
        bool isDragging = false;
        bool mayClick = true;
    };

    void Handle(const InputEvent& input);
    void MoveTo(Vec2 position);
    void BeginPress();
    void BeginDrag();
    void EndPress();
    void TurnWheel(Vec2 notches);
    void RefreshHover();

    PointerEvent pointer;
    bool isPresent = false;
    std::optional<Press> press;
    Ref<SceneObject> hovered;
};
