// Where the game's thread and the sound card's meet: it holds the sounding voices and the audio clock.
#pragma once

#include <array>
#include <atomic>
#include <mutex>
#include <stop_token>

#include "engine/audio/audio_clock.h"
#include "engine/audio/sample_stream.h"
#include "engine/audio/voice.h"

// `monotonic` is always the host's own steady clock, in seconds since about the time that the mixer was made.
class Mixer {
public:
    static constexpr int sampleRate = AudioClock::sampleRate;

    // Zero names no voice. The id of a voice that has ended is harmless.
    using VoiceId = std::uint64_t;

    // For the sound card's thread. Neither allocates nor frees. Answers the first frame's place on the audio clock.
    std::int64_t Mix(std::span<StereoSample> output, double monotonic);
    // Counts frames that nobody listens to.
    void Skip(std::int64_t frameCount, double monotonic);

    // The audio clock, in seconds.
    double Now(double monotonic);
    // See AudioClock::SetOutputDelay.
    void SetOutputDelay(double seconds);

    VoiceId Start(std::shared_ptr<const AudioClip> clip, const Playback& playback, Voice::Timing timing);
    void Change(VoiceId id, const Playback& playback);
    void StopAt(VoiceId id, double time);

    // Lets go of the clips of voices that ended before `time`, here and not on the card's thread.
    void ReleaseEnded(double time);
    // Every frame: gives each long sound that plays a stream, tells the stream where it plays at `time`, wakes the
    // feeder when a stream needs it, and says on the console when a stream's decoding failed.
    void FollowStreams(double time);
    // For a thread that is neither the main one nor the card's: decodes the streams ahead of where they play, each by
    // at most `mostFrames`. Answers whether it had anything to do. Never throws.
    bool FeedStreams(std::int64_t mostFrames = SampleStream::allFrames) { return feeder.Feed(mostFrames); }
    // The whole work of that thread: feeds the streams whenever they need it, until asked to stop. Never throws.
    void FeedStreamsUntil(const std::stop_token& stop) { feeder.FeedUntil(stop); }
    // For a feeder that is driven rather than waiting: whether the streams asked for feeding since it last looked.
    bool TakeStreamWork() { return feeder.TakeWork(); }
    // Frames of streams that were to sound before they were decoded, and were silent instead. Never more than none.
    std::int64_t MissedFrames() const { return missed->load(std::memory_order_relaxed); }
    // What a voice plays, for the main thread; absent for a sound that is kept whole.
    std::shared_ptr<const SampleStream> StreamOf(VoiceId id);
    void ReleaseAll();

    // Everything keeps its time, unheard.
    void SetMuted(bool muted);

private:
    struct Slot {
        VoiceId id = 0;
        Voice voice;
    };

    Voice* Find(VoiceId id);
    void Release(Slot& slot);
    // Says once on the console when the slot's stream could not be decoded and, as it ends, how much it missed.
    static void ReportFailure(Slot& slot);
    static void ReportMisses(Slot& slot);
    void GiveStream(Slot& slot, double time);

    std::mutex mutex;
    AudioClock clock;
    std::array<Slot, 48> slots;
    StreamFeeder feeder;
    // The audio clock as the main thread last saw it.
    double frameTime = 0;
    std::shared_ptr<std::atomic<std::int64_t>> missed = std::make_shared<std::atomic<std::int64_t>>(0);
    VoiceId lastId = 0;
    bool isMuted = false;
    float masterGain = 1;
};
