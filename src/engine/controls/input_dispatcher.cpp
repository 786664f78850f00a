/*
 * Turns the frame's input events into calls on handler components. Pointer events go to objects
 * found by hit testing, keyboard events to the focused control. A press remembers a click target
 * and a drag target until the release, and each move is measured against it to start or carry on a
 * drag. The hover is worked out again after the frame's events and before a press begins.
 */
#include "engine/controls/input_dispatcher.h"

#include <utility>

#include "base/console.h"
#include "engine/controls/focus.h"
#include "engine/controls/handler_search.h"
#include "engine/controls/hit_test.h"
#include "engine/controls/layout_group.h"
#include "engine/controls/selectable.h"
#include "engine/input/input.h"

namespace {

// What ends a hover, a press or a drag must reach a handler that has stopped meanwhile, or it stays in that state.
enum class Audience { Running, All };

// `IsAlive` is asked again before each component, since an earlier handler may have destroyed the
// object.
template <class Handler, class Message>
void Tell(SceneObject* object, Message message, Audience audience = Audience::Running) {
    if (object == nullptr) return;
    // By index, since a handler may add components.
    for (std::size_t i = 0; i < object->Components().size() && object->IsAlive(); ++i) {
        Component& component = *object->Components()[i];
        auto* handler = dynamic_cast<Handler*>(&component);
        if (handler && (component.IsRunning() || audience == Audience::All)) {
            Guarded(object->name, [&] { message(*handler); });
        }
    }
}

}  // namespace

void InputDispatcher::Dispatch() {
    for (const InputEvent& input : Input::Events()) Handle(input);
    // Controls also move under a pointer that rests.
    RefreshHover();
}

void InputDispatcher::Handle(const InputEvent& input) {
    using Kind = InputEvent::Kind;
    pointer.shift = input.shift;
    switch (input.kind) {
        case Kind::PointerMove: MoveTo(input.position); break;
        // Only the flag changes: the hover ends with the `RefreshHover` after the events, and a
        // held press stays open.
        case Kind::PointerLeave: isPresent = false; break;
        case Kind::PointerDown:
            // The release of the last press may have been lost with the window's focus.
            if (press) press->mayClick = false;
            // Ends the old press before the move, or the jump to the new position would count as
            // its drag.
            EndPress();
            MoveTo(input.position);
            BeginPress();
            break;
        case Kind::PointerUp:
            // The move comes first, so a release far from the press can still begin a drag and
            // thereby rule out the click.
            MoveTo(input.position);
            EndPress();
            break;
        case Kind::Wheel:
            MoveTo(input.position);
            TurnWheel(input.wheel);
            break;
        case Kind::KeyDown:
        case Kind::Text:
        case Kind::Composition:
            if (Selectable* control = Focus::Current()) {
                Guarded(control->Object().name, [&] { control->OnKeyboard(input); });
            }
            break;
    }
}

void InputDispatcher::MoveTo(Vec2 position) {
    isPresent = true;
    pointer.delta = position - std::exchange(pointer.position, position);
    if (!press || !press->dragTarget || pointer.delta == Vec2(0)) return;
    if (!press->isDragging) {
        // Measured from where the press began, so that slow, small moves add up. With a threshold
        // of 4, steps of 3 and 2 to the right start the drag at 5, and the first `OnDrag` gets the
        // whole 5.
        if (glm::distance(position, pointer.pressPosition) < press->dragThreshold) return;
        BeginDrag();
    }
    Tell<DragHandler>(press->dragTarget.Get(), [&](DragHandler& handler) { handler.OnDrag(pointer); });
}

void InputDispatcher::BeginPress() {
    // Earlier events of this frame may have changed the layout, and the hit test needs the
    // controls where they now belong.
    LayoutGroup::RefreshAll();
    RefreshHover();
    SceneObject* hit = HitTest::ObjectAt(pointer.position);
    pointer.pressPosition = pointer.position;
    press = Press{.clickTarget = NearestWith<PointerHandler>(hit), .dragTarget = NearestWith<DragHandler>(hit)};

    Tell<DragHandler>(press->dragTarget.Get(), [&](DragHandler& handler) {
        press->dragThreshold = handler.DragThreshold();
        // A grab takes the press from the click target, which then gets neither `OnPointerDown`
        // nor `OnClick`.
        if (handler.OnGrab()) press->clickTarget = nullptr;
    });
    const Selectable* focused = Focus::Current();
    // Focus is dropped before `OnPointerDown`, so that the pressed control can take it afterwards.
    if (focused && press->clickTarget != &focused->Object()) Focus::Set(nullptr);
    Tell<PointerHandler>(press->clickTarget.Get(), [&](PointerHandler& handler) { handler.OnPointerDown(pointer); });
}

void InputDispatcher::BeginDrag() {
    press->isDragging = true;
    press->mayClick = false;
    // The way up to the threshold counts too, so that what was grabbed stays under the pointer.
    pointer.delta = pointer.position - pointer.pressPosition;
    // A separate click target is released now and forgotten, so `EndPress` does not release it
    // twice. When both are one object, it gets its `OnPointerUp` at the end of the drag.
    if (press->clickTarget != press->dragTarget) {
        Tell<PointerHandler>(
            std::exchange(press->clickTarget, nullptr).Get(),
            [&](PointerHandler& handler) { handler.OnPointerUp(pointer); }, Audience::All);
    }
    Tell<DragHandler>(press->dragTarget.Get(), [&](DragHandler& handler) { handler.OnBeginDrag(pointer); });
}

void InputDispatcher::EndPress() {
    if (!press) return;
    // Emptied before the handlers run, so `press` no longer holds the ended press when they are
    // called.
    const Press ended = *std::exchange(press, std::nullopt);
    Tell<PointerHandler>(
        ended.clickTarget.Get(), [&](PointerHandler& handler) { handler.OnPointerUp(pointer); }, Audience::All);
    if (ended.isDragging) {
        Tell<DragHandler>(
            ended.dragTarget.Get(), [&](DragHandler& handler) { handler.OnEndDrag(pointer); }, Audience::All);
    }
    // A click needs a press that never became a drag and a release over the same target, looked up
    // after the handlers above have run.
    if (ended.mayClick && ended.clickTarget == HitTest::ClickTargetAt(pointer.position)) {
        Tell<PointerHandler>(ended.clickTarget.Get(), [&](PointerHandler& handler) { handler.OnClick(pointer); });
    }
}

void InputDispatcher::TurnWheel(Vec2 notches) {
    if (press && press->isDragging) return;
    // A copy, so that the notches do not linger in later pointer events.
    PointerEvent turn = pointer;
    turn.wheel = notches;
    Tell<WheelHandler>(NearestWith<WheelHandler>(HitTest::ObjectAt(pointer.position)),
                       [&](WheelHandler& handler) { handler.OnWheel(turn); });
}

void InputDispatcher::RefreshHover() {
    SceneObject* target = nullptr;
    if (press && press->isDragging) {
        target = press->clickTarget.Get();
    } else if (isPresent) {
        target = HitTest::ClickTargetAt(pointer.position);
        // While a press is held, only its own click target can be hovered; other controls stay
        // unlit as the pointer crosses them.
        if (press && press->clickTarget != target) target = nullptr;
    }
    if (hovered == target) return;
    Tell<PointerHandler>(
        std::exchange(hovered, target).Get(), [](PointerHandler& handler) { handler.OnPointerExit(); }, Audience::All);
    Tell<PointerHandler>(hovered.Get(), [](PointerHandler& handler) { handler.OnPointerEnter(); });
}
