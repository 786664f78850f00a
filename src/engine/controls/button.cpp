/*
 * Passes a click on while the button is interactable: first to the shared event, if announced,
 * then to its own.
 */
#include "engine/controls/button.h"

#include "base/shared_state.h"

namespace {

struct Clicks {
    Event<Selectable&> onAny;
};

}  // namespace

void Button::OnClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    if (announcesClicks) OnAnyClick().Raise(*this);
    onClick.Raise();
}

Event<Selectable&>& OnAnyClick() {
    return Shared<Clicks>().onAny;
}
