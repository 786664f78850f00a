#include "engine/audio/voice.h"

#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_clock.h"

namespace {

constexpr double rate = AudioClock::sampleRate;
constexpr float envelopeStep = 1 / (0.004 * rate);
constexpr float gainFollowing = 1 / (0.005 * rate);
constexpr float inaudibleGain = 1e-5f;

// A one-shot that could not sound by then no longer belongs to what caused it.
constexpr double latestOneShotSeconds = 0.25;

// The Catmull-Rom curve between b and c.
float Interpolate(float a, float b, float c, float d, float t) {
    return b + 0.5f * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

StereoSample SampleAt(const Pcm& pcm, double position, bool loop) {
    const auto index = static_cast<std::int64_t>(position);
    const auto t = static_cast<float>(position - static_cast<double>(index));
    const auto at = [&](std::int64_t i) { return pcm.At(loop ? (i + pcm.FrameCount()) % pcm.FrameCount() : i); };
    const PcmFrame b = pcm.At(index);
    if (t == 0) return {b.left / Pcm::fullScale, b.right / Pcm::fullScale};

    const PcmFrame a = at(index - 1), c = at(index + 1), d = at(index + 2);
    return {Interpolate(a.left, b.left, c.left, d.left, t) / Pcm::fullScale,
            Interpolate(a.right, b.right, c.right, d.right, t) / Pcm::fullScale};
}

}  // namespace

Voice::Voice(std::shared_ptr<const AudioClip> clip, const Playback& playback, Timing timing)
    : clip(std::move(clip)), playback(playback), timing(timing) {}

double Voice::EndTime() const {
    if (playback.loop || playback.pitch <= 0 || clip->IsLoading()) return stopTime;
    return std::min(stopTime, playback.startTime + (clip->Data().Seconds() - playback.startPosition) / playback.pitch);
}

void Voice::JoinAt(std::int64_t frame, const Pcm& pcm) {
    const double secondsLate = (static_cast<double>(frame) - std::round(playback.startTime * rate)) / rate;
    const bool keepsAttack = timing == Timing::Whole && nextFrame < 0 && secondsLate < latestOneShotSeconds;
    const double missed = keepsAttack ? 0 : std::max(0.0, secondsLate) * playback.pitch;
    position = std::round((playback.startPosition + missed) * pcm.Frequency());
    gain = playback.volume;
    envelope = position == 0 && static_cast<double>(frame) < stopTime * rate ? 1 : 0;
}

void Voice::AddTo(std::span<StereoSample> output, std::int64_t firstFrame) {
    const Pcm& pcm = clip->Data();
    const std::int64_t endFrame = firstFrame + std::ssize(output);
    std::int64_t frame = firstFrame;
    if (nextFrame < 0) frame = std::max<std::int64_t>(frame, std::llround(playback.startTime * rate));
    if (pcm.FrameCount() == 0 || frame >= endFrame) return;
    if (frame != nextFrame) JoinAt(frame, pcm);
    nextFrame = endFrame;

    const double step = playback.pitch * (pcm.Frequency() / rate);
    const auto length = static_cast<double>(pcm.FrameCount());
    for (; frame < endFrame; ++frame, position += step) {
        if (playback.loop && position >= length) position = std::fmod(position, length);
        const bool isStopping = static_cast<double>(frame) >= stopTime * rate;
        envelope = std::clamp(envelope + (isStopping ? -envelopeStep : envelopeStep), 0.0f, 1.0f);
        if (envelope == 0 || position >= length) return;

        // Without the snap, a fade to nothing would end in slow denormal numbers.
        const float gap = playback.volume - gain;
        gain = std::abs(gap) < inaudibleGain ? playback.volume : gain + gap * gainFollowing;
        const StereoSample sample = SampleAt(pcm, position, playback.loop);
        output[frame - firstFrame].left += sample.left * gain * envelope;
        output[frame - firstFrame].right += sample.right * gain * envelope;
    }
}
