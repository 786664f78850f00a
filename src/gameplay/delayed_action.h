// A call that waits as a task, and so ends with the other tasks of whoever starts it.
#pragma once

#include "base/event.h"
#include "engine/tasks/task.h"

inline Task DoActionAfterDelay(float delay, Action action) {
    if (delay > 0) co_await Seconds(delay);
    Call(action);
}
