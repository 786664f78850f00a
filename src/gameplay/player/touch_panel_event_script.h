// Turns a press of the pointer, or of the space bar, into the player's tap.
#pragma once

#include <cstdint>

#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"

// Taps count while its object is active. The top of the screen belongs to the menu bar, and a press that a control or
// an overlay takes is no tap.
class TouchPanelEventScript : public Component, public SingleInstance<TouchPanelEventScript> {
public:
    // Hands over this frame's tap, once. The player asks before it moves, so that a tap is judged where the avatar was
    // last seen, in whatever order the scene was built.
    void DeliverTap();

protected:
    void OnCreate() override { BecomeInstance(); }
    void OnEnable() override;
    void OnUpdate() override { DeliverTap(); }

private:
    bool WasTapped() const;

    std::int64_t deliveredFrame = -1;
};
