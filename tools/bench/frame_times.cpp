/*
 * Reduces timed frames to figures. Both functions sort a copy or a list of positions, so `frames`
 * keeps the order in which the frames ran.
 */
#include "frame_times.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

#include <fmt/core.h>

double FrameTimes::Quantile(double share, double FrameTime::*time) const {
    if (frames.empty()) throw std::runtime_error("No frame was timed");
    std::vector<FrameTime> sorted = frames;
    std::ranges::sort(sorted, {}, time);
    // Nearest rank, counted from one: of 150 frames, a share of 0.99 gives 148.5, so rank 149 at
    // index 148. The share has to be above 0, since rank 0 has no element.
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size())));
    return sorted[rank - 1].*time;
}

std::string FrameTimes::Summary() const {
    constexpr std::size_t listed = 3;
    std::vector<std::size_t> places(frames.size());
    std::iota(places.begin(), places.end(), 0);
    std::ranges::sort(places, std::greater(), [this](std::size_t place) { return frames[place].ownMs; });
    places.resize(std::min(listed, places.size()));

    // Throws for an empty list, through the median.
    std::string line = fmt::format("{:6} frames, median {:.3f}, p99 {:.3f}, whole {:.2f}; worst", frames.size(),
                                   Median(), Quantile(0.99), Median(&FrameTime::wholeMs));
    for (const std::size_t place : places) {
        line += fmt::format("  {:.2f} (cpu {:.2f}) at {}", frames[place].ownMs, frames[place].ownCpuMs, place);
    }
    return line;
}
