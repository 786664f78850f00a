// A control that is clicked.
#pragma once

#include "base/event.h"
#include "engine/controls/selectable.h"

class Button : public Selectable {
public:
    void OnClick(const PointerEvent& event) override;

    Event<> onClick;
    // Off, its clicks are left out of `OnAnyClick`.
    bool announcesClicks = true;
};

// Raised when the player clicks any button or toggle, before the control's own event: the place for the click sound.
Event<Selectable&>& OnAnyClick();
