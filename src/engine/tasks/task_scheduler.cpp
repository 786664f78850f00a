/*
 * Steps coroutines through a shared list of runs. Start resumes a task at once up to its first
 * wait; each wait records in the run which coroutine to resume and when, and the two resume passes
 * read that. A run ends when its task finishes, it is stopped, its owner is gone or the owner's
 * epoch moves on.
 */
#include "engine/tasks/task_scheduler.h"

#include "base/console.h"
#include "base/shared_state.h"
#include "engine/frame_time.h"

namespace {

// Three frames of a sixtieth are a twentieth of a second, whatever the rounding.
constexpr double tolerance = 1e-6;

double ClockOf(Wait::Kind kind) {
    return kind == Wait::Kind::GameTime ? Time::Now() : Time::UnscaledNow();
}

bool IsDue(const TaskRun& run) {
    // The frame check keeps even a wait of zero seconds from resuming in the frame in which it
    // began.
    return run.kind != Wait::Kind::EndOfFrame && run.sinceFrame < Time::Frame() &&
           ClockOf(run.kind) + tolerance >= run.until;
}

}  // namespace

Task::Handle Task::Nested::await_suspend(Handle outer) const noexcept {
    // Nested tasks share the outer run, so a wait at any depth records itself where the scheduler
    // looks.
    inner.promise().run = outer.promise().run;
    inner.promise().caller = outer;
    return inner;
}

void Task::Nested::await_resume() const {
    if (inner.promise().failure) std::rethrow_exception(inner.promise().failure);
}

void Wait::await_suspend(Task::Handle waiting) const noexcept {
    TaskRun& run = *waiting.promise().run;
    run.waiting = waiting;
    run.kind = kind;
    run.until = ClockOf(kind) + seconds;
    run.sinceFrame = Time::Frame();
}

bool TaskHandle::IsRunning() const {
    const auto present = run.lock();
    return present && !TaskScheduler::HasEnded(*present);
}

void TaskHandle::Stop() {
    if (const auto present = run.lock()) present->isStopped = true;
}

TaskHandle TaskScheduler::Start(Component& owner, Task task) {
    const auto run = std::make_shared<TaskRun>(TaskRun{std::move(task), owner, owner.taskEpoch});
    run->task.handle.promise().run = run.get();
    run->waiting = run->task.handle;
    runs.push_back(run);
    Resume(*run);
    return TaskHandle(run);
}

bool TaskScheduler::HasEnded(const TaskRun& run) {
    return run.isStopped || !run.owner || run.owner->taskEpoch != run.ownerEpoch;
}

void TaskScheduler::ResumeWaiting() {
    // Tasks started meanwhile are appended and have already had their first step, so the count is
    // fixed beforehand. Indexing survives the vector's growth.
    for (std::size_t i = 0, count = runs.size(); i < count; ++i) {
        if (!HasEnded(*runs[i]) && IsDue(*runs[i])) Resume(*runs[i]);
    }
}

void TaskScheduler::ResumeAtEndOfFrame() {
    for (std::size_t i = 0, count = runs.size(); i < count; ++i) {
        if (!HasEnded(*runs[i]) && runs[i]->kind == Wait::Kind::EndOfFrame) Resume(*runs[i]);
    }
    // Removed only after the loop, so that its indices stay valid; dropping a run's last reference
    // destroys its coroutine.
    std::erase_if(runs, [](const auto& run) { return HasEnded(*run); });
}

void TaskScheduler::Clear() {
    runs.clear();
}

void TaskScheduler::Resume(TaskRun& run) {
    // Resumes the innermost task. If that one ends, control passes straight to its caller, so one
    // call may finish several levels.
    run.waiting.resume();
    if (!run.task.handle.done()) return;
    // Makes HasEnded true, since a finished coroutine must not be resumed.
    run.isStopped = true;
    if (const auto failure = run.task.handle.promise().failure) {
        Guarded("a task", [&] { std::rethrow_exception(failure); });
    }
}
