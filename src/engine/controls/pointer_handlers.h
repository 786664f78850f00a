// What a component implements to hear of the pointer. An event goes to the nearest object, from the one that was hit
// upwards, with a running handler of its kind, and there to every such handler. An object with a handler is hit within
// its rectangle even if it shows nothing.
#pragma once

#include "engine/geometry.h"

// In canvas units.
struct PointerEvent {
    Vec2 position{};
    Vec2 pressPosition{};
    // Since the last event.
    Vec2 delta{};
    // Notches; away from the player and to the right are positive.
    Vec2 wheel{};
    bool shift = false;
};

class PointerHandler {
public:
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
    virtual void OnPointerDown(const PointerEvent&) {}
    // Also when the press turns into a drag of something else.
    virtual void OnPointerUp(const PointerEvent&) {}
    // Pressed and released on this object, with no drag between.
    virtual void OnClick(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

class DragHandler {
public:
    // At a press that may become a drag. True when the press has served to stop something, and so is no click.
    virtual bool OnGrab() { return false; }
    // How far the pointer must move before a drag begins.
    virtual float DragThreshold() const { return 10; }

    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    // Follows every beginning, even if the object has been deactivated since.
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(const PointerEvent& event) = 0;

protected:
    ~WheelHandler() = default;
};
