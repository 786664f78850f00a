/*
 * Holds at most one GLib timeout, set for the earliest notification but never more than a minute
 * ahead. With the next one 150 seconds away it rings after 60, and an owner that sets it again on
 * each ring gets there in steps.
 */
#include "desktop/services/notifications/due_timer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glib.h>

void DueTimer::SetFor(const Schedule& schedule) {
    // GLib's timers stand still while the computer sleeps, and know nothing of a clock that is set.
    constexpr double longestWaitSeconds = 60;
    if (schedule.empty()) return Stop();
    const DateTime next = std::ranges::min(schedule, {}, &LocalNotification::fireTime).fireTime;
    Start(std::clamp((next - DateTime::Now()).TotalSeconds(), 0.0, longestWaitSeconds));
}

void DueTimer::Start(double seconds) {
    const GSourceFunc onTime = [](void* data) -> gboolean {
        auto& timer = *static_cast<DueTimer*>(data);
        // Cleared before ringing, because the ring may start the timer again: Stop must not remove
        // the source now running, and the new source's id must not be overwritten afterwards.
        timer.source = 0;
        Guarded("a notification", timer.ring);
        return G_SOURCE_REMOVE;
    };
    Stop();
    // Rounded up, so that a fraction of a millisecond does not make it ring just before the time.
    source = g_timeout_add(static_cast<unsigned>(std::ceil(seconds * 1000)), onTime, this);
}

void DueTimer::Stop() {
    if (source != 0) g_source_remove(std::exchange(source, 0));
}
