// The base of the controls: it can be switched off, take the keyboard, and show that it is hovered or pressed.
#pragma once

#include "engine/controls/pointer_handlers.h"
#include "engine/scene/scene_object.h"

struct InputEvent;

// The looks are applied while drawing, so the object's own scale and colours stay free for the game's tweens.
class Selectable : public Component, public PointerHandler {
public:
    // Running, `interactable`, and below no canvas group that forbids it.
    bool IsInteractable() const;
    bool IsHovered() const { return isHovered; }

    // Takes the keyboard.
    void Select();
    bool IsSelected() const;

    void OnPointerEnter() override { isHovered = true; }
    void OnPointerExit() override { isHovered = false; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { isPressed = false; }

    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    // Keys, text and composition, while it has the keyboard.
    virtual void OnKeyboard(const InputEvent&) {}

    bool interactable = true;
    // Off for a backdrop that closes a popup, and the like.
    bool showsHoverAndPress = true;
    // The opacity while `interactable` is off.
    float disabledAlpha = 0.4f;

protected:
    // An override must call these.
    void OnAfterUpdate() override;
    void OnDisable() override;

    // The part that swells under the pointer and sinks when pressed, if any.
    virtual SceneObject* MovingPart() const { return &Object(); }

private:
    bool isHovered = false;
    bool isPressed = false;
    // From -1 (pressed) over 0 to 1 (hovered).
    float lift = 0;
};
