// Resumes the running tasks as their waits end, in the order in which they were started.
#pragma once

#include <vector>

#include "engine/scene/component.h"

struct TaskRun {
    Task task;
    Ref<Component> owner;
    std::uint32_t ownerEpoch = 0;
    bool isStopped = false;

    // The innermost nested task, and what it waits for.
    std::coroutine_handle<> waiting;
    Wait::Kind kind = Wait::Kind::GameTime;
    double until = 0;
    std::int64_t sinceFrame = 0;
};

// Reached with Shared<TaskScheduler>().
class TaskScheduler {
public:
    TaskHandle Start(Component& owner, Task task);
    static bool HasEnded(const TaskRun& run);

    void ResumeWaiting();
    void ResumeAtEndOfFrame();
    void Clear();

private:
    static void Resume(TaskRun& run);

    std::vector<std::shared_ptr<TaskRun>> runs;
};
