/*
 * Collects work from several threads under a mutex and runs it in posting order on the thread that
 * calls Drain.
 */
#include "engine/tasks/main_thread.h"

#include <mutex>
#include <utility>

#include "base/shared_state.h"

namespace MainThread {
namespace {

class Queue {
public:
    void Push(Action work) {
        const std::scoped_lock lock(mutex);
        waiting.push_back(std::move(work));
    }

    std::vector<Action> TakeAll() {
        const std::scoped_lock lock(mutex);
        // Takes the whole batch and releases the lock before any of it runs, so work may post
        // more, which waits for the next drain.
        return std::exchange(waiting, {});
    }

private:
    std::mutex mutex;
    std::vector<Action> waiting;
};

struct State {
    std::shared_ptr<Queue> queue = std::make_shared<Queue>();
};

}  // namespace

void Post(Action work) {
    Shared<State>().queue->Push(std::move(work));
}

Poster MakePoster() {
    // Held weakly, so a poster does not keep the queue alive.
    return [weak = std::weak_ptr(Shared<State>().queue)](Action work) {
        if (const auto queue = weak.lock()) queue->Push(std::move(work));
    };
}

void Drain() {
    for (const Action& work : Shared<State>().queue->TakeAll()) Guarded("queued work", [&] { Call(work); });
}

}  // namespace MainThread
