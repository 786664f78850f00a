// Rings, from GLib's main context, when the next notification of a schedule may be due.
#pragma once

#include "desktop/services/notifications/notification_store.h"

class DueTimer {
public:
    explicit DueTimer(Action ring) : ring(std::move(ring)) {}
    DueTimer(const DueTimer&) = delete;
    DueTimer& operator=(const DueTimer&) = delete;
    ~DueTimer() { Stop(); }

    // For one ring, which may come early. An empty schedule stops the timer.
    void SetFor(const Schedule& schedule);
    void RingSoon() { Start(0); }
    void Stop();

private:
    void Start(double seconds);

    Action ring;
    unsigned source = 0;
};
