// Whether a download can still end in the time it has, at the pace it has kept lately. A server that crawls just fast
// enough to count as moving is given up as soon as its pace is known, instead of when its time has run out.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

class DownloadPace {
public:
    // The pace is measured over the last `windowSeconds`, and judged only once the body has flowed for that long.
    explicit DownloadPace(double windowSeconds) : windowSeconds(windowSeconds) {}

    // Once a frame, with the time on the game's clock, what has arrived and what is declared (0: nothing). Answers
    // why the download cannot end within `secondsLeft`, or nothing while it can.
    std::optional<std::string> WhyHopeless(double now, std::uint64_t received, std::uint64_t declared,
                                           std::uint64_t largestBytes, double secondsLeft);

    // Without a declared length, as much again as has arrived is taken to be still to come: a real song served that
    // way still ends, and a crawler is given up at the latest halfway through its time.
    static std::uint64_t BytesStillToCome(std::uint64_t received, std::uint64_t declared, std::uint64_t largestBytes);

private:
    struct Sample {
        double at;
        std::uint64_t received;
    };

    double windowSeconds;
    std::optional<double> firstBytesAt;
    // The oldest is the last one at least a window old, once there is one.
    std::deque<Sample> samples;
};
