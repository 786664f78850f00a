// Where a sound is at any time of the audio clock. The game and the mixer both work it out from this, and so agree.
#pragma once

#include <algorithm>

struct Playback {
    double startTime = 0;      // on the audio clock
    double startPosition = 0;  // seconds into the sound
    float pitch = 1;
    float volume = 1;
    bool loop = false;

    // Not wrapped by the loop, nor held at the end.
    double PositionAt(double time) const { return startPosition + std::max(0.0, time - startTime) * pitch; }
};
