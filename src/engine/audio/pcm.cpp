/*
 * Splits appended frames over fixed-size blocks, each filled before the next begins, because At
 * finds a frame by shift and mask.
 */
#include "engine/audio/pcm.h"

#include <algorithm>

void Pcm::Append(std::span<const PcmFrame> frames) {
    while (!frames.empty()) {
        // Reserving the whole block up front means the inserts below never move its frames.
        if (blocks.empty() || blocks.back().size() == blockFrames) blocks.emplace_back().reserve(blockFrames);
        auto& block = blocks.back();
        const auto part = frames.first(std::min(frames.size(), blockFrames - block.size()));
        block.insert(block.end(), part.begin(), part.end());
        frameCount += std::ssize(part);
        frames = frames.subspan(part.size());
    }
}
