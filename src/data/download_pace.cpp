#include "data/download_pace.h"

#include <algorithm>

#include <fmt/core.h>

std::uint64_t DownloadPace::BytesStillToCome(std::uint64_t received, std::uint64_t declared,
                                             std::uint64_t largestBytes) {
    if (declared > 0) return declared > received ? declared - received : 0;
    const std::uint64_t room = largestBytes > received ? largestBytes - received : 0;
    return std::min(received, room);
}

std::optional<std::string> DownloadPace::WhyHopeless(double now, std::uint64_t received, std::uint64_t declared,
                                                     std::uint64_t largestBytes, double secondsLeft) {
    // Before the first bytes, the stall time-out is the judge: headers may be slow to come.
    if (received == 0) return std::nullopt;
    if (!firstBytesAt) firstBytesAt = now;
    samples.push_back({now, received});
    while (samples.size() > 1 && samples[1].at <= now - windowSeconds) samples.pop_front();
    if (now - *firstBytesAt < windowSeconds) return std::nullopt;

    const Sample& since = samples.front();
    const double bytesPerSecond = static_cast<double>(received - since.received) / (now - since.at);
    const std::uint64_t toCome = BytesStillToCome(received, declared, largestBytes);
    const double secondsNeeded = static_cast<double>(toCome) / bytesPerSecond;
    if (toCome == 0 || secondsNeeded <= secondsLeft) return std::nullopt;
    return fmt::format("{} more bytes at {:.0f} bytes a second would take {:.0f} s, and {:.0f} s are left", toCome,
                       bytesPerSecond, secondsNeeded, secondsLeft);
}
