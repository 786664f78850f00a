// A clip's sound once it has loaded. A short one is kept whole; a long one is kept as its MP3, in memory or in its
// file, and an index, and is decoded a little at a time as it is read.
#pragma once

#include <optional>

#include "engine/audio/mp3_decoder.h"

class ClipSound {
public:
    explicit ClipSound(Pcm whole);
    ClipSound(ByteSource mp3, Mp3Index index);

    int Frequency() const { return IsStreamed() ? index.frequency : whole.Frequency(); }
    std::int64_t FrameCount() const { return IsStreamed() ? index.frameCount : whole.FrameCount(); }
    double Seconds() const { return static_cast<double>(FrameCount()) / Frequency(); }

    bool IsStreamed() const { return mp3.has_value(); }
    // Empty for a streamed sound.
    const Pcm& Whole() const { return whole; }

    // Reads the sound in order, from any frame. It decodes a streamed sound, so it belongs on neither the main thread
    // nor the sound card's. The sound must outlive it.
    class Reader {
    public:
        explicit Reader(const ClipSound& sound);

        void Seek(std::int64_t frame);
        // Answers how many frames it filled: fewer than asked only at the end of the sound.
        std::size_t Read(std::span<PcmFrame> frames);

    private:
        const ClipSound& sound;
        std::optional<Mp3Reader> mp3;
        std::int64_t next = 0;
    };

private:
    Pcm whole;
    std::optional<ByteSource> mp3;
    Mp3Index index;
};
