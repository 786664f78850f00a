// The game's one clock: the count of mixed samples, made smooth between the sound card's calls.
#pragma once

#include <cstdint>

// It runs on the monotonic clock and is steered toward the card's count, so it never jumps or runs backwards. With no
// card, or a stalled one, nothing steers it: that is the silent device. All times are in seconds.
class AudioClock {
public:
    static constexpr int sampleRate = 44100;

    // `monotonic` counts from about the time at which this clock was made.
    double Read(double monotonic);

    // The card asks for `count` frames. Answers the place of the first of them on this clock, in frames.
    std::int64_t TakeFrames(std::int64_t count, double monotonic);

    // How long after the card asks for a frame it is heard, beyond what the latency setting allows for. The clock then
    // reads the place of what is heard, and not of what is mixed. A change is taken up smoothly.
    void SetOutputDelay(double seconds) { outputDelay = seconds; }

private:
    double aheadOfMonotonic = 0;
    double cardAheadOfMonotonic = 0;
    double lastRead = 0;
    std::int64_t nextFrame = 0;
    double cardInStepSince = 0;
    double outputDelay = 0;
    bool hasCard = false;
};
