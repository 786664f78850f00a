// A window of a long sound's samples around the place where it plays, decoded ahead on another thread, so that the
// memory of play does not grow with the sound's length.
#pragma once

#include <atomic>
#include <condition_variable>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/audio/clip_sound.h"

// Frames are named by their place in the sound. In a loop, a place is taken in the lap nearest to where it plays.
// Three threads share it: the main one says where the sound plays, the sound card's reads near there, and the feeder
// decodes. Only the feeder decodes, and nobody waits for anybody. A decoding that fails ends the sound there: what
// follows is silence, counted as missed.
class SampleStream {
public:
    // How much of the sound it holds, around where it plays.
    static constexpr std::int64_t capacityFrames = 1 << 18;
    static constexpr std::int64_t behindFrames = 1 << 15;
    static constexpr std::int64_t allFrames = std::numeric_limits<std::int64_t>::max();

    // `missed` counts the frames that were wanted before they were decoded, and is shared by all streams of a mixer.
    SampleStream(std::shared_ptr<const ClipSound> sound, std::int64_t frame, bool loop,
                 std::shared_ptr<std::atomic<std::int64_t>> missed);

    // For the main thread, which also makes and lets go of the stream.
    void Follow(std::int64_t frame);
    void SetLoop(bool loop) { isLooped = loop; }
    // Silence where nothing is decoded. Answers whether every frame was there.
    bool Copy(std::int64_t first, std::span<PcmFrame> frames) const;
    // True when the feeder has work here: what is decoded ahead runs low, or lies elsewhere.
    bool NeedsFeeding() const;
    // Once, after the decoding failed: why, and the second of the sound from which it is silent.
    std::optional<std::pair<std::string, double>> TakeFailure();
    // Frames of this stream that were to sound before they were decoded.
    std::int64_t MissedFrames() const { return missedHere.load(std::memory_order_relaxed); }

    // For the sound card's thread. Silence where nothing is decoded, which is counted if it should have sounded.
    PcmFrame At(std::int64_t frame) const;

    // For the feeder's thread: decodes at most `mostFrames`. Answers whether it decoded anything. Never throws.
    bool Fill(std::int64_t mostFrames = allFrames);

private:
    static constexpr std::int64_t blockFrames = 4096;

    bool IsJump(std::int64_t want, std::int64_t first, std::int64_t last) const;
    bool Decode(std::int64_t mostFrames);
    void Fail(const char* why) noexcept;
    void Miss() const;
    std::int64_t LapStart(std::int64_t frame, std::int64_t near) const;
    // The place in the stream's own count, which runs on across laps, or -1 outside the sound.
    std::int64_t Place(std::int64_t frame) const;
    PcmFrame Slot(std::int64_t place) const;
    void Restart(std::int64_t place);

    std::shared_ptr<const ClipSound> sound;
    std::shared_ptr<std::atomic<std::int64_t>> missed;
    std::vector<std::atomic<std::uint32_t>> ring;
    std::atomic<std::int64_t> wanted;
    std::atomic<std::int64_t> begin;
    std::atomic<std::int64_t> end;
    // Counts the times that the window was started elsewhere.
    std::atomic<std::uint32_t> restarts = 0;
    std::atomic<bool> isLooped;
    mutable std::atomic<std::int64_t> missedHere = 0;
    // Where the reader gave out before the sound's end; nothing more is asked of it there.
    std::atomic<std::int64_t> readersEnd = -1;
    // Written by the feeder before `hasFailed` is set, and never after.
    std::string failure;
    std::atomic<bool> hasFailed = false;
    bool isFailureTaken = false;

    // The feeder's own. The reader is made there too, as making it can fail.
    std::optional<ClipSound::Reader> reader;
    std::vector<PcmFrame> block;
};

// Keeps the streams of a mixer decoded ahead. Streams are added on the main thread and fed on any other, which sleeps
// until the main thread finds a stream in need.
class StreamFeeder {
public:
    void Add(const std::shared_ptr<SampleStream>& stream);
    // For the main thread, when a stream needs feeding.
    void Wake();

    // The whole work of the feeder's thread: feeds the streams whenever woken, until asked to stop. Never throws.
    void FeedUntil(const std::stop_token& stop);
    // Tops up every stream that is still in use, each by at most `mostFrames`. Answers whether it decoded anything.
    bool Feed(std::int64_t mostFrames = SampleStream::allFrames);
    // For a feeder that is driven rather than waiting: whether it has been woken since it last looked.
    bool TakeWork();
    // Once, after a round of feeding failed as a whole.
    std::optional<std::string> TakeFailure();

private:
    // False when a stop was asked for.
    bool AwaitWork(const std::stop_token& stop);
    void NoteFailure(const char* why) noexcept;

    std::mutex mutex;
    std::condition_variable_any woken;
    bool hasWork = false;
    std::optional<std::string> failure;
    std::vector<std::weak_ptr<SampleStream>> streams;
};
