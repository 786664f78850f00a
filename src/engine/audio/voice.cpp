/*
 * Mixes one clip into consecutive blocks of output. AddTo finds the first frame that should sound,
 * lets JoinAt set position, gain and envelope whenever the blocks do not follow on from each
 * other, and then steps through the clip, reading between its frames. `nextFrame` carries that
 * continuity from block to block. Samples come from the stream if the voice has one, and otherwise
 * from the whole decoded sound.
 */
#include "engine/audio/voice.h"

#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_clock.h"
#include "engine/audio/sample_stream.h"

namespace {

constexpr double rate = AudioClock::sampleRate;
// Added once per frame, so a full fade in or out takes 4 ms.
constexpr float envelopeStep = 1 / (0.004 * rate);
// The share of the remaining gap that the gain closes per frame: after 5 ms about 37% of a volume
// change is left.
constexpr float gainFollowing = 1 / (0.005 * rate);
constexpr float inaudibleGain = 1e-5f;

// A one-shot that could not sound by then no longer belongs to what caused it.
constexpr double latestOneShotSeconds = 0.25;

// The Catmull-Rom curve between b and c.
float Interpolate(float a, float b, float c, float d, float t) {
    return b + 0.5f * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

}  // namespace

// The curve asks for one frame before and two after the position. In a loop of 100 frames, -1
// becomes 99 and 101 becomes 1; a stream does its own wrapping.
PcmFrame Voice::FrameOf(const ClipSound& sound, std::int64_t index) const {
    if (stream) return stream->At(index);
    const Pcm& pcm = sound.Whole();
    return pcm.At(playback.loop ? (index + pcm.FrameCount()) % pcm.FrameCount() : index);
}

StereoSample Voice::SampleAt(const ClipSound& sound, double at) const {
    const auto index = static_cast<std::int64_t>(at);
    const auto t = static_cast<float>(at - static_cast<double>(index));
    const PcmFrame b = FrameOf(sound, index);
    // The curve passes through b here, so the three neighbours need not be read.
    if (t == 0) return {b.left / Pcm::fullScale, b.right / Pcm::fullScale};

    const PcmFrame a = FrameOf(sound, index - 1), c = FrameOf(sound, index + 1), d = FrameOf(sound, index + 2);
    return {Interpolate(a.left, b.left, c.left, d.left, t) / Pcm::fullScale,
            Interpolate(a.right, b.right, c.right, d.right, t) / Pcm::fullScale};
}

Voice::Voice(std::shared_ptr<const AudioClip> clip, const Playback& playback, Timing timing)
    : clip(std::move(clip)), playback(playback), timing(timing) {}

void Voice::Change(const Playback& changed) {
    playback = changed;
    if (stream) stream->SetLoop(changed.loop);
}

// Started at 10 s from position 2 s of a 6 s clip, at pitch 2, it ends at 12 s, unless stopped
// earlier.
double Voice::EndTime() const {
    if (playback.loop || playback.pitch <= 0 || clip->IsLoading()) return stopTime;
    return std::min(stopTime, playback.startTime + (clip->Seconds() - playback.startPosition) / playback.pitch);
}

bool Voice::NeedsStream() const {
    return !stream && clip->Sound() && clip->Sound()->IsStreamed();
}

std::int64_t Voice::FrameAt(double time) const {
    const double length = clip->Seconds();
    double position = playback.PositionAt(time);
    // A length of 0 is kept out, as fmod would give NaN for it.
    if (playback.loop && length > 0) position = std::fmod(position, length);
    return std::llround(position * clip->Frequency());
}

// Started 0.1 s late at pitch 2, an exact voice skips 0.2 s of the clip, while a whole one skips
// nothing. A voice that has sounded before goes by the clock in either case.
void Voice::JoinAt(std::int64_t frame, int frequency) {
    const double secondsLate = (static_cast<double>(frame) - std::round(playback.startTime * rate)) / rate;
    const bool keepsAttack = timing == Timing::Whole && nextFrame < 0 && secondsLate < latestOneShotSeconds;
    const double missed = keepsAttack ? 0 : std::max(0.0, secondsLate) * playback.pitch;
    // On a whole frame, a clip that advances by 1 per frame never needs interpolation.
    position = std::round((playback.startPosition + missed) * frequency);
    gain = playback.volume;
    // The clip's own beginning sounds at once; a start in the middle fades in, as the jump would
    // click. Past the stop time the envelope stays 0 and nothing sounds.
    envelope = position == 0 && static_cast<double>(frame) < stopTime * rate ? 1 : 0;
}

void Voice::AddTo(std::span<StereoSample> output, std::int64_t firstFrame) {
    const ClipSound* sound = clip->Sound();
    const std::int64_t endFrame = firstFrame + std::ssize(output);
    std::int64_t frame = firstFrame;
    if (nextFrame < 0) frame = std::max<std::int64_t>(frame, std::llround(playback.startTime * rate));
    // A long sound waits for its stream, as any sound waits for its samples.
    if (!sound || sound->FrameCount() == 0 || (sound->IsStreamed() && !stream) || frame >= endFrame) return;
    if (frame != nextFrame) JoinAt(frame, sound->Frequency());
    // Set before the loop, which may return early: a voice that has run out must not join again in
    // the next block.
    nextFrame = endFrame;

    const double step = playback.pitch * (sound->Frequency() / rate);
    const auto length = static_cast<double>(sound->FrameCount());
    for (; frame < endFrame; ++frame, position += step) {
        // The remainder keeps the fraction of a frame, and holds even if one step is longer than
        // the clip.
        if (playback.loop && position >= length) position = std::fmod(position, length);
        const bool isStopping = static_cast<double>(frame) >= stopTime * rate;
        envelope = std::clamp(envelope + (isStopping ? -envelopeStep : envelopeStep), 0.0f, 1.0f);
        if (envelope == 0 || position >= length) return;

        // Without the snap, a fade to nothing would end in slow denormal numbers.
        const float gap = playback.volume - gain;
        gain = std::abs(gap) < inaudibleGain ? playback.volume : gain + gap * gainFollowing;
        const StereoSample sample = SampleAt(*sound, position);
        output[frame - firstFrame].left += sample.left * gain * envelope;
        output[frame - firstFrame].right += sample.right * gain * envelope;
    }
}
