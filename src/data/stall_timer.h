// A time-out that counts seconds without progress, so that slow work may take as long as it needs.
#pragma once

#include <optional>

#include "engine/frame_time.h"

class StallTimer {
public:
    explicit StallTimer(float timeOut) : timeOut(timeOut) {}

    // Once a frame, with any measure that changes while the work moves.
    bool HasStalled(double progress) {
        idleSeconds = progress != lastProgress ? 0 : idleSeconds + Time::Delta();
        lastProgress = progress;
        return idleSeconds >= timeOut;
    }

    float IdleSeconds() const { return idleSeconds; }

private:
    float timeOut;
    float idleSeconds = 0;
    // None at first: the length of the frame in which the work starts had passed before it.
    std::optional<double> lastProgress;
};
