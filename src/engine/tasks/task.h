// Frame-stepped tasks: coroutines that wait for a frame, a time, or another task.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

struct TaskRun;

// A task does nothing until a component starts it or another task awaits it. It takes its parameters by value and is
// never a capturing lambda, since it outlives the call.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ResumeCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle self) noexcept { return self.promise().caller; }
        };

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        TaskRun* run = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    struct Nested : std::suspend_always {
        explicit Nested(Handle inner) : inner(inner) {}
        Handle await_suspend(Handle outer) const noexcept;
        void await_resume() const;

        Handle inner;
    };

    Task(Task&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    ~Task() {
        if (handle) handle.destroy();
    }

    // The awaited task starts at once, and the caller goes on in the frame in which it ends. A failure in it reaches
    // the caller. Only a named task can be awaited, because g++ 12 frees the temporaries of a co_await twice:
    //     auto load = DoLoad(...);
    //     co_await load;
    Nested operator co_await() & { return Nested(handle); }
    Nested operator co_await() && = delete;

private:
    friend class TaskScheduler;

    explicit Task(Handle handle) : handle(handle) {}

    Handle handle;
};

class Wait : public std::suspend_always {
public:
    enum class Kind { GameTime, UnscaledTime, EndOfFrame };

    constexpr explicit Wait(Kind kind, float seconds = 0) : kind(kind), seconds(seconds) {}
    void await_suspend(Task::Handle waiting) const noexcept;

private:
    Kind kind;
    float seconds;
};

// Resumes after the next frame's updates.
inline constexpr Wait NextFrame(Wait::Kind::GameTime);
// Resumes after everything else of this frame, or of the next when that moment has already come.
inline constexpr Wait EndOfFrame(Wait::Kind::EndOfFrame);

// Both wait at least until the next frame.
constexpr Wait Seconds(float seconds) {
    return Wait(Wait::Kind::GameTime, seconds);
}
constexpr Wait UnscaledSeconds(float seconds) {
    return Wait(Wait::Kind::UnscaledTime, seconds);
}

class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<TaskRun> run) : run(std::move(run)) {}

    bool IsRunning() const;
    // A task that stops itself runs on until its next wait.
    void Stop();

private:
    std::weak_ptr<TaskRun> run;
};
