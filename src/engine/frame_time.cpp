/*
 * Keeps the clock and the frame times in one shared state, which moves on only in BeginFrame, so
 * they hold still within a frame. Start must set the clock before the first frame, or that frame
 * would count all the time the host's clock already shows.
 */
#include "engine/frame_time.h"

#include <algorithm>

#include "base/shared_state.h"

namespace Time {
namespace {

constexpr double averagingShare = 0.2;
constexpr double repaidShare = 0.1;
constexpr double largestDebt = 0.002;

struct State {
    double clock = 0;
    double now = 0;
    double unscaledNow = 0;
    float delta = 0;
    float smoothDelta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    std::int64_t frame = 0;
    int targetFrameRate = 60;

    double averageDelta = 1.0 / 60;
    // Time that has passed and that the smoothed frame times have not yet handed out.
    double debt = 0;

    // Hands out the running average plus a tenth of the debt, but keeps the debt within 2 ms
    // either way. With an average of 16 ms and no debt, a frame of 26 ms lifts the average to 18;
    // the limit raises that to 24, and 2 ms stay owed.
    double Smooth(double elapsed) {
        averageDelta += (elapsed - averageDelta) * averagingShare;
        const double owed = debt + elapsed;
        const double wanted = averageDelta + debt * repaidShare;
        const double smooth = std::max(0.0, std::clamp(wanted, owed - largestDebt, owed + largestDebt));
        debt = owed - smooth;
        return smooth;
    }
};

}  // namespace

float Delta() {
    return Shared<State>().delta;
}

float SmoothDelta() {
    return Shared<State>().smoothDelta;
}

double Now() {
    return Shared<State>().now;
}

float UnscaledDelta() {
    return Shared<State>().unscaledDelta;
}

double UnscaledNow() {
    return Shared<State>().unscaledNow;
}

double FrameClock() {
    return Shared<State>().clock;
}

std::int64_t Frame() {
    return Shared<State>().frame;
}

float Scale() {
    return Shared<State>().scale;
}

void SetScale(float scale) {
    // A negative scale becomes zero, so scaled time cannot run backwards.
    Shared<State>().scale = std::max(scale, 0.0f);
}

int TargetFrameRate() {
    return Shared<State>().targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    Shared<State>().targetFrameRate = framesPerSecond;
}

void Start(double clock) {
    Shared<State>().clock = clock;
}

void BeginFrame(double clock) {
    State& time = Shared<State>();
    // A clock that reads earlier than before gives a frame of zero length.
    const double elapsed = std::max(0.0, clock - time.clock);
    time.clock += elapsed;
    time.unscaledNow += elapsed;
    time.now += elapsed * time.scale;
    time.unscaledDelta = static_cast<float>(elapsed);
    time.delta = static_cast<float>(elapsed * time.scale);
    time.smoothDelta = static_cast<float>(time.Smooth(elapsed) * time.scale);
    ++time.frame;
}

}  // namespace Time
