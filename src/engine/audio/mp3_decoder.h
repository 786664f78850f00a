// The one MP3 decoder: what is played and what is analysed are the same samples. Safe to call on any thread.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "base/files.h"
#include "engine/audio/pcm.h"

// Told the share of the input that is done, in [0, 1], many times a second. Answering false cancels the decoding.
using DecodeProgress = std::function<bool(float)>;

// Longer sound is refused, so that a small hostile file cannot fill the memory.
constexpr int longestAudioMinutes = 20;

// Damaged stretches are skipped; a cancelled decoding gives empty sound. Throws std::runtime_error for input that
// cannot be read, holds no MPEG audio or is too long.
Pcm DecodeMp3(ByteView content, const DecodeProgress& progress = {});
Pcm DecodeMp3(const ByteSource& content, const DecodeProgress& progress = {});
Pcm DecodeMp3File(const std::filesystem::path& path, const DecodeProgress& progress = {});

// A place from which the decoding of a file can be taken up again and give what a decoding from its start gives.
struct Mp3Restart {
    std::int64_t warmFrom = 0;    // the byte at which to begin feeding, a few MPEG frames early
    std::int64_t byteOffset = 0;  // of the MPEG frame whose samples are the first to keep
    std::int64_t firstFrame = 0;  // of the sound, where those samples go
    double resamplePosition = 0;
    int runLength = 0;
    int runLayer = 0;
    long runRate = 0;
};

// What one pass over a file finds out: the sound's length, and where its decoding can begin again.
struct Mp3Index {
    int frequency = 44100;
    std::int64_t frameCount = 0;
    std::vector<Mp3Restart> restarts;

    double Seconds() const { return static_cast<double>(frameCount) / frequency; }
};

// Decodes the whole file and keeps none of it. Throws as DecodeMp3 does; a cancelled indexing answers no frames.
Mp3Index IndexMp3(const ByteSource& content, const DecodeProgress& progress = {});

// Reads the sound of an indexed file in order, from any frame, decoding only a little before it and holding no more of
// the file than that. The content and the index must outlive the reader, which belongs to one thread at a time. Bytes
// that can no longer be read end the sound there.
class Mp3Reader {
public:
    Mp3Reader(const ByteSource& content, const Mp3Index& index);
    Mp3Reader(const Mp3Reader&) = delete;
    Mp3Reader& operator=(const Mp3Reader&) = delete;
    ~Mp3Reader();

    // The next Read begins with this frame of the sound.
    void Seek(std::int64_t frame);
    // Fills `frames` and answers how many it filled: fewer than asked only at the end of the sound.
    std::size_t Read(std::span<PcmFrame> frames);

private:
    struct State;
    std::unique_ptr<State> state;
};
