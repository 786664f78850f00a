/*
 * Records when the byte count grows, drops entries that have left the window, and compares the
 * time the remaining bytes need at the measured pace with the time left. An empty answer means
 * carry on, because the pace suffices or cannot be judged yet.
 */
#include "data/download_pace.h"

#include <algorithm>

#include <fmt/core.h>

std::optional<std::string> DownloadPace::WhyHopeless(double now, std::uint64_t received, std::uint64_t declared,
                                                     double secondsLeft) {
    // Before the first bytes, the stall time-out is the judge: headers may be slow to come.
    if (received == 0) return std::nullopt;
    if (arrivals.empty() || received > arrivals.back().received) arrivals.push_back({now, received});
    while (arrivals.size() > 1 && arrivals[1].at <= now - windowSeconds) arrivals.pop_front();

    const std::uint64_t toCome = declared > received ? declared - received : 0;
    const double flowing = FlowingSeconds(now);
    if (toCome == 0 || flowing < pauseSeconds) return std::nullopt;

    // The front entry is the baseline, so its own bytes do not count. If nothing came after it,
    // the pace is 0 and the time needed is infinite.
    const double bytesPerSecond = static_cast<double>(received - arrivals.front().received) / flowing;
    const double secondsNeeded = static_cast<double>(toCome) / bytesPerSecond;
    if (secondsNeeded <= secondsLeft) return std::nullopt;
    return fmt::format("{} more bytes at {:.0f} bytes a second would take {:.0f} s, and {:.0f} s are left", toCome,
                       bytesPerSecond, secondsNeeded, secondsLeft);
}

double DownloadPace::FlowingSeconds(double now) const {
    // The pause that is going on now counts as well.
    double longestPause = now - arrivals.back().at;
    for (std::size_t i = 1; i < arrivals.size(); ++i) {
        longestPause = std::max(longestPause, arrivals[i].at - arrivals[i - 1].at);
    }
    // With an allowance of 5 s and arrivals at 0, 1, 9 and 10 s, the 8 s pause is deducted as 5,
    // which leaves 5 s at second 10.
    return now - arrivals.front().at - std::min(longestPause, pauseSeconds);
}
