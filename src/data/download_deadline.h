// The moment by which a run of downloads must be over, shared out among its attempts, so that no arrangement of
// silent, crawling or lying servers can keep the player waiting past it.
#pragma once

#include <algorithm>
#include <limits>

#include "engine/frame_time.h"

struct DownloadDeadline {
    static constexpr double never = std::numeric_limits<double>::infinity();

    // From now, on the game's clock, which a paused game does not stop.
    static DownloadDeadline In(double seconds) { return {.endsAt = Time::UnscaledNow() + seconds}; }

    double SecondsLeft() const { return std::max(0.0, endsAt - Time::UnscaledNow()); }

    // What one attempt may take. While another chance follows it, half of what is left, so that every later server
    // keeps at least as much as the one before it; the last chance takes it all. Either way, less what later files
    // keep.
    double ShareOfAttempt(bool isLastChance) const {
        const double spare = std::max(0.0, SecondsLeft() - keptForLater);
        return isLastChance ? spare : spare / 2;
    }

    // On the game's unscaled clock.
    double endsAt = never;
    // Seconds kept for the files that are still to come after this one.
    double keptForLater = 0;
    // Another address will be tried when this one yields nothing.
    bool hasLaterChance = false;
};
