/*
 * Plays the mixer's output one 512-frame buffer at a time as simulated time moves on. Advance
 * walks through the buffers that have fallen due, has Feed decode ahead for each, and then lets
 * PlayBuffer play it, which records only while capturing. The recording is indexed by the mixer's
 * frame numbers, so the queries turn times into indices through firstCapturedFrame.
 */
#include "support/simulated_sound_card.h"

#include <algorithm>
#include <cmath>

void SimulatedSoundCard::Advance(double seconds) {
    monotonic += seconds;
    for (; nextBufferTime <= monotonic; nextBufferTime += bufferFrames / (Mixer::sampleRate * (1 + rateError))) {
        if (isDecoding) Feed();
        if (isWorking) PlayBuffer();
    }
    now = mixer.Now(monotonic);
}

void SimulatedSoundCard::Feed() {
    if (feederSpeed <= 0) {
        mixer.FeedStreams();
        return;
    }
    if (!feeder.joinable()) feeder = std::jthread([this](const std::stop_token& stop) { RunFeeder(stop); });
    std::unique_lock lock(feederMutex);
    // At least 1, because 0 means that the turn is over: a speed of 1.5 gives 768 frames, while
    // 0.0005 would round to 0 and the feeder would not wake.
    turnFrames = std::max<std::int64_t>(1, std::llround(feederSpeed * bufferFrames));
    feederTurn.notify_all();
    feederTurn.wait(lock, [this] { return turnFrames == 0; });
}

void SimulatedSoundCard::RunFeeder(const std::stop_token& stop) {
    std::unique_lock lock(feederMutex);
    while (feederTurn.wait(lock, stop, [this] { return turnFrames > 0; })) {
        const std::int64_t mostFrames = turnFrames;
        // The mixer works without the lock here, but not alongside Advance, which waits in Feed
        // until turnFrames is 0 again.
        lock.unlock();
        // As the game's feeder: woken by the streams, it works until they are full, and then sleeps again.
        isFeederBusy = (isFeederBusy || mixer.TakeStreamWork()) && mixer.FeedStreams(mostFrames);
        lock.lock();
        turnFrames = 0;
        feederTurn.notify_all();
    }
}

void SimulatedSoundCard::PlayBuffer() {
    if (!isCapturing) {
        mixer.Skip(bufferFrames, nextBufferTime);
        return;
    }
    std::array<StereoSample, bufferFrames> buffer;
    const std::int64_t firstFrame = mixer.Mix(buffer, nextBufferTime);
    if (captured.empty()) firstCapturedFrame = firstFrame;
    // Keeps sample i at frame firstCapturedFrame + i: a gap is filled with silence and an overlap
    // is cut off. After 512 samples from frame 1000, a buffer at frame 1600 is preceded by 88
    // zeros.
    captured.resize(std::max<std::int64_t>(0, firstFrame - firstCapturedFrame));
    for (const StereoSample& sample : buffer) captured.push_back((sample.left + sample.right) / 2);
}

void SimulatedSoundCard::StartCapture() {
    captured.clear();
    isCapturing = true;
}

double SimulatedSoundCard::PlayingTime() const {
    const double recordingEnd = static_cast<double>(firstCapturedFrame + std::ssize(captured)) / Mixer::sampleRate;
    // The recording ends where the next buffer begins. With 4 ms to go until then, the card is 4
    // ms short of that end, and the factor turns real time into recorded time.
    return recordingEnd - (nextBufferTime - monotonic) * (1 + rateError);
}

std::int64_t SimulatedSoundCard::IndexAt(double time) const {
    return std::clamp<std::int64_t>(std::llround(time * Mixer::sampleRate) - firstCapturedFrame, 0,
                                    std::ssize(captured));
}

std::span<const float> SimulatedSoundCard::Captured(double from, double to) const {
    return {captured.begin() + IndexAt(from), captured.begin() + IndexAt(std::max(from, to))};
}

float SimulatedSoundCard::Peak(double from, double to) const {
    float peak = 0;
    for (const float sample : Captured(from, to)) peak = std::max(peak, std::abs(sample));
    return peak;
}

std::optional<double> SimulatedSoundCard::FirstSound(double from, float threshold) const {
    for (std::int64_t i = IndexAt(from); i < std::ssize(captured); ++i) {
        if (std::abs(captured[i]) >= threshold) return static_cast<double>(firstCapturedFrame + i) / Mixer::sampleRate;
    }
    return std::nullopt;
}
