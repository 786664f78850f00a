// One stretch of one clip in the mixer, from its start to its stop: resampled, and faded at every cut.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <span>

#include "engine/audio/playback.h"

class AudioClip;
class ClipSound;
class SampleStream;
struct PcmFrame;

struct StereoSample {
    float left = 0;
    float right = 0;
};

class Voice {
public:
    // A voice that is late normally joins in where it should be by then. A one-shot keeps its attack and plays whole.
    enum class Timing { Exact, Whole };

    Voice() = default;
    Voice(std::shared_ptr<const AudioClip> clip, const Playback& playback, Timing timing);

    void Change(const Playback& changed);
    void StopAt(double time) { stopTime = std::min(stopTime, time); }

    bool IsInUse() const { return clip != nullptr; }
    // On the audio clock; infinite while no end is in sight.
    double EndTime() const;

    // A long sound is read from a stream, which the voice is given once the clip has loaded.
    bool NeedsStream() const;
    void SetStream(std::shared_ptr<SampleStream> newStream) { stream = std::move(newStream); }
    const std::shared_ptr<SampleStream>& Stream() const { return stream; }
    const std::shared_ptr<const AudioClip>& Clip() const { return clip; }
    bool Loops() const { return playback.loop; }
    // The frame of the clip that sounds at `time` of the audio clock.
    std::int64_t FrameAt(double time) const;

    // Adds this voice to the frames that begin at `firstFrame` of the audio clock.
    void AddTo(std::span<StereoSample> output, std::int64_t firstFrame);

private:
    void JoinAt(std::int64_t frame, int frequency);
    PcmFrame FrameOf(const ClipSound& sound, std::int64_t index) const;
    StereoSample SampleAt(const ClipSound& sound, double at) const;

    std::shared_ptr<const AudioClip> clip;
    std::shared_ptr<SampleStream> stream;
    Playback playback;
    Timing timing = Timing::Exact;
    double stopTime = std::numeric_limits<double>::infinity();

    std::int64_t nextFrame = -1;  // of the audio clock; negative until the voice has sounded
    double position = 0;          // in the clip's frames
    float gain = 0;
    float envelope = 0;
};
