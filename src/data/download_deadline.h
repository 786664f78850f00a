// The moment by which a run of downloads must be over, so that no arrangement of silent, crawling or lying servers can
// keep the player waiting past it.
#pragma once

#include <algorithm>
#include <limits>

#include "engine/frame_time.h"

struct DownloadDeadline {
    static constexpr double never = std::numeric_limits<double>::infinity();

    // From now, on the game's clock, which a paused game does not stop.
    static DownloadDeadline In(double seconds) { return {.endsAt = Time::UnscaledNow() + seconds}; }

    double SecondsLeft() const { return std::max(0.0, endsAt - Time::UnscaledNow()); }

    // What the next attempt may take: all that is left but what later files keep. An attempt is not held to a share
    // of it, because one that is moving at a pace that ends in time is the player's best chance; one that is not is
    // given up as soon as its pace shows it, and the later addresses get what it leaves.
    double SecondsForAttempt() const { return std::max(0.0, SecondsLeft() - keptForLater); }

    // On the game's unscaled clock.
    double endsAt = never;
    // Seconds kept for the files that are still to come after this one.
    double keptForLater = 0;
};
