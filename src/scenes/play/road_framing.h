// Fits the camera's zoom sizes to the song's speed and the screen's shape, so that a second of road is always in view.
#pragma once

#include "engine/scene/component.h"

// Beside the CameraFollow.
class RoadFraming : public Component {
public:
    // World units by which the camera looks ahead of the player.
    static constexpr float lead = 4;

    // The camera's size at its closest.
    static float BaseSize(float speed);

protected:
    void OnCreate() override { Fit(); }
    void OnUpdate() override { Fit(); }

private:
    void Fit();

    float fittedSize = 0;
};
