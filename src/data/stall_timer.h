// A time-out that counts seconds without progress, so that slow work may take as long as it needs.
#pragma once

#include <optional>

#include "engine/frame_time.h"

class StallTimer {
public:
    // Work that moves by less than `leastPerSecond` times `timeOut` within `timeOut` seconds counts as stalled, so a
    // trickle cannot keep it alive. With 0, any change is progress.
    explicit StallTimer(float timeOut, double leastPerSecond = 0)
        : timeOut(timeOut), leastStep(leastPerSecond * timeOut) {}

    // Once a frame, with any measure that grows while the work moves.
    bool HasStalled(double progress) {
        const bool hasMoved =
            !lastProgress || (progress != *lastProgress && (leastStep <= 0 || progress - *lastProgress >= leastStep));
        if (hasMoved) {
            idleSeconds = 0;
            lastProgress = progress;
        } else {
            idleSeconds += Time::Delta();
        }
        return idleSeconds >= timeOut;
    }

    float IdleSeconds() const { return idleSeconds; }

private:
    float timeOut;
    double leastStep;
    float idleSeconds = 0;
    // Where the last useful progress left it. None at first: the length of the frame in which the work starts had
    // passed before it.
    std::optional<double> lastProgress;
};
