/*
 * Turns pointer events and the interactable state into one lift value, which goes to the shared
 * looks after each update. Events merely set flags, except that a press also changes the lift at
 * once and takes the keyboard. The update then eases the lift towards what the flags ask for, and
 * gives up the keyboard if the control may no longer have it.
 */
#include "engine/controls/selectable.h"

#include <algorithm>

#include "base/shared_state.h"
#include "engine/controls/control_looks.h"
#include "engine/controls/focus.h"
#include "engine/controls/handler_search.h"
#include "engine/frame_time.h"
#include "engine/render/canvas.h"

namespace {

constexpr float liftPerSecond = 14;
// Shown at once, so that even a press that lasts less than a frame is seen.
constexpr float liftAtPress = -0.7f;

}  // namespace

bool Selectable::IsInteractable() const {
    if (!interactable || !IsRunning()) return false;
    for (const SceneObject* above = &Object(); above; above = above->Parent()) {
        const auto* group = FindRunning<CanvasGroup>(*above);
        // One group anywhere above is enough to forbid it.
        if (group && !group->interactable) return false;
    }
    return true;
}

void Selectable::Select() {
    if (IsInteractable()) Focus::Set(this);
}

bool Selectable::IsSelected() const {
    return Focus::Current() == this;
}

void Selectable::OnPointerDown(const PointerEvent&) {
    if (!IsInteractable()) return;
    isPressed = true;
    if (showsHoverAndPress) lift = liftAtPress;
    Select();
}

void Selectable::OnAfterUpdate() {
    if (IsSelected() && !IsInteractable()) Focus::Set(nullptr);
    // Losing the keyboard runs listeners, which may have hidden this control.
    if (!IsRunning()) return;

    const bool reacts = isHovered && showsHoverAndPress && IsInteractable();
    // A press shows only while the pointer is still over the control.
    const float wanted = !reacts ? 0 : isPressed ? -1 : 1;
    const float step = liftPerSecond * Time::UnscaledDelta();
    // Goes at most one step towards the goal: about 0.23 in a 60th of a second, so swelling from 0
    // to 1 takes five such frames.
    lift = std::clamp(wanted, lift - step, lift + step);
    Shared<ControlLooks>().Set(
        {.owner = this, .movingPart = MovingPart(), .lift = lift, .alpha = interactable ? 1 : disabledAlpha});
}

void Selectable::OnDisable() {
    isPressed = false;
    lift = 0;
    Shared<ControlLooks>().Set({.owner = this});
    if (IsSelected()) Focus::Set(nullptr);
}
