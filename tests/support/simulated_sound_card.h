// A sound card on simulated time, which can run fast or slow, stall, and record what it plays.
#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <vector>

#include "engine/audio/mixer.h"

// The recording is mono, and its times are those of the audio clock.
class SimulatedSoundCard {
public:
    Mixer& Output() { return mixer; }
    double Now() const { return now; }

    // Lets real time pass, asking the mixer for every buffer that falls due.
    void Advance(double seconds);

    // From the next buffer on. Until then nothing is mixed, and time passes at next to no cost.
    void StartCapture();
    void StopCapture() { isCapturing = false; }

    // While capturing: the time, in the recording, of what leaves the card at this moment.
    double PlayingTime() const;
    // As much of the stretch as was recorded.
    std::span<const float> Captured(double from, double to) const;
    float Peak(double from, double to) const;
    // When the level next reaches `threshold`.
    std::optional<double> FirstSound(double from, float threshold = 0.01f) const;

    // 0.001 is a card that plays 0.1 % too fast.
    double rateError = 0;
    // False is a stalled card, or none.
    bool isWorking = true;
    // False is a machine so busy that the sound is never decoded ahead.
    bool isDecoding = true;
    // 0 is a feeder in step with the card, which decodes all that is due before every buffer. Above 0 the feeder lags,
    // as on a busy machine: it runs on a thread of its own, as in the game, sleeps until the streams ask for it, and
    // before each buffer decodes at most this many times what the buffer plays. Either way runs repeat.
    double feederSpeed = 0;

private:
    static constexpr int bufferFrames = 512;

    void Feed();
    void PlayBuffer();
    std::int64_t IndexAt(double time) const;
    void RunFeeder(const std::stop_token& stop);

    Mixer mixer;
    double monotonic = 0;
    double now = 0;
    double nextBufferTime = 0;
    bool isCapturing = false;
    std::int64_t firstCapturedFrame = 0;
    std::vector<float> captured;

    // The lagging feeder's turn: what it may decode, and 0 once it is done.
    std::mutex feederMutex;
    std::condition_variable_any feederTurn;
    std::int64_t turnFrames = 0;
    bool isFeederBusy = false;
    // Stops before the mixer goes.
    std::jthread feeder;
};
