// Decoded sound: 16-bit stereo frames, kept in blocks so that growing never copies or needs one huge allocation.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/page_allocator.h"

// Without initialisers, so that frames are copied in bulk.
struct PcmFrame {
    std::int16_t left;
    std::int16_t right;
};

class Pcm {
public:
    static constexpr float fullScale = 32768;

    constexpr explicit Pcm(int frequency = 44100) : frequency(frequency) {}

    int Frequency() const { return frequency; }
    std::int64_t FrameCount() const { return frameCount; }
    double Seconds() const { return static_cast<double>(frameCount) / frequency; }

    // Silence outside the sound.
    PcmFrame At(std::int64_t index) const {
        if (index < 0 || index >= frameCount) return {};
        return blocks[index >> blockBits][index & (blockFrames - 1)];
    }

    // Both channels mixed, in [-1, 1].
    float MonoAt(std::int64_t index) const {
        const PcmFrame frame = At(index);
        return static_cast<float>(frame.left + frame.right) / (2 * fullScale);
    }

    void Append(std::span<const PcmFrame> frames);

private:
    static constexpr int blockBits = 18;
    static constexpr std::size_t blockFrames = 1 << blockBits;

    int frequency;
    std::int64_t frameCount = 0;
    std::vector<std::vector<PcmFrame, PageAllocator<PcmFrame>>> blocks;
};
