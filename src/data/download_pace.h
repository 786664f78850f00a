// Whether a download can still end in the time it has, at the pace it has kept lately. A server that crawls just fast
// enough to count as moving is given up as soon as its pace is known, instead of when its time has run out.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

class DownloadPace {
public:
    // `pauseSeconds` is what the stall rule allows without progress. One pause of up to that long is not held against
    // the pace, so a server that pauses once and goes on as before is judged by how it goes; a server that pauses
    // again and again is judged by all but the longest of its pauses. The pace is measured over twice that long, and
    // judged only once the body has flowed for `pauseSeconds`.
    explicit DownloadPace(double pauseSeconds) : pauseSeconds(pauseSeconds), windowSeconds(2 * pauseSeconds) {}

    // Once a frame, with the time on the game's clock, what has arrived and what is declared (0: nothing). Answers
    // why the download cannot end within `secondsLeft`, or nothing while it can. Without a declared length nothing
    // says how much is still to come, so the pace never gives such a download up.
    std::optional<std::string> WhyHopeless(double now, std::uint64_t received, std::uint64_t declared,
                                           double secondsLeft);

private:
    struct Arrival {
        double at;
        std::uint64_t received;
    };

    // The seconds of the window in which bytes flowed: all of it but its longest pause, up to the allowance.
    double FlowingSeconds(double now) const;

    double pauseSeconds;
    double windowSeconds;
    // The moments at which more bytes had come. The oldest is the last one at least a window old, once there is one.
    std::deque<Arrival> arrivals;
};
