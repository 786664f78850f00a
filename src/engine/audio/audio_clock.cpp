#include "engine/audio/audio_clock.h"

#include <algorithm>
#include <cmath>

namespace {

// Long enough to average out the jitter of the card's calls, short enough that its drift leaves under a millisecond.
constexpr double steeringSeconds = 0.5;
constexpr double largestSpeedChange = 0.05;

// A card further out than this has stalled or is racing. It is moved to the clock, and not the clock to it.
constexpr double stalledSeconds = 0.12;
constexpr double racingSeconds = 0.3;
constexpr double probationSeconds = 0.5;

}  // namespace

double AudioClock::Read(double monotonic) {
    const double elapsed = std::max(0.0, monotonic - lastRead);
    const double correction = (cardAheadOfMonotonic - aheadOfMonotonic) * std::min(1.0, elapsed / steeringSeconds);
    aheadOfMonotonic += std::clamp(correction, -largestSpeedChange * elapsed, largestSpeedChange * elapsed);
    lastRead = std::max(lastRead, monotonic);
    return lastRead + aheadOfMonotonic;
}

std::int64_t AudioClock::TakeFrames(std::int64_t count, double monotonic) {
    const double now = monotonic + aheadOfMonotonic;
    const double cardLead = static_cast<double>(nextFrame) / sampleRate - outputDelay - now;
    if (!hasCard || cardLead < -stalledSeconds || cardLead > racingSeconds) {
        nextFrame = std::llround((now + outputDelay) * sampleRate);
        cardAheadOfMonotonic = aheadOfMonotonic;
        cardInStepSince = monotonic;
        hasCard = true;
    } else if (monotonic - cardInStepSince > probationSeconds) {
        cardAheadOfMonotonic = aheadOfMonotonic + cardLead;
    }
    nextFrame += count;
    return nextFrame - count;
}
