// A window of a long sound's samples around the place where it plays, decoded ahead on another thread, so that the
// memory of play does not grow with the sound's length.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/clip_sound.h"

// Frames are named by their place in the sound. In a loop, a place is taken in the lap nearest to where it plays.
// Three threads share it: the main one says where the sound plays, the sound card's reads near there, and the feeder
// decodes. Only the feeder decodes, and nobody waits for anybody.
class SampleStream {
public:
    // How much of the sound it holds, around where it plays.
    static constexpr std::int64_t capacityFrames = 1 << 18;
    static constexpr std::int64_t behindFrames = 1 << 15;

    // `missed` counts the frames that were wanted before they were decoded, and is shared by all streams of a mixer.
    SampleStream(std::shared_ptr<const ClipSound> sound, std::int64_t frame, bool loop,
                 std::shared_ptr<std::atomic<std::int64_t>> missed);

    // For the main thread, which also makes and lets go of the stream.
    void Follow(std::int64_t frame);
    void SetLoop(bool loop) { isLooped = loop; }
    // Silence where nothing is decoded. Answers whether every frame was there.
    bool Copy(std::int64_t first, std::span<PcmFrame> frames) const;

    // For the sound card's thread. Silence where nothing is decoded, which is counted if it should have sounded.
    PcmFrame At(std::int64_t frame) const;

    // For the feeder's thread. Answers whether it decoded anything.
    bool Fill();

private:
    static constexpr std::int64_t blockFrames = 4096;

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
    std::atomic<bool> isLooped;

    // The feeder's own.
    ClipSound::Reader reader;
    std::vector<PcmFrame> block;
};

// Keeps the streams of a mixer decoded ahead. Streams are added on the main thread and fed on any other.
class StreamFeeder {
public:
    void Add(const std::shared_ptr<SampleStream>& stream);
    // Tops up every stream that is still in use. Answers whether it decoded anything.
    bool Feed();
    // Returns when a stream is added, or after `longest` at the latest.
    void Wait(std::chrono::milliseconds longest);

private:
    std::mutex mutex;
    std::condition_variable added;
    bool hasNew = false;
    std::vector<std::weak_ptr<SampleStream>> streams;
};
