#include "engine/tasks/background_job.h"

#include <algorithm>
#include <list>
#include <thread>

#include "base/console.h"
#include "base/shared_state.h"
#include "engine/tasks/main_thread.h"

namespace BackgroundWork {
namespace {

struct Worker {
    std::atomic<bool> hasEnded = false;
    std::jthread thread;
};

using Workers = std::list<Worker>;

// No failure leaves a worker's thread: the work ends, and the console hears of it in the next frame.
void RunGuarded(const std::function<void(std::stop_token)>& work, std::stop_token token,
                const MainThread::Poster& post) noexcept {
    try {
        work(std::move(token));
    } catch (...) {
        try {
            post([what = std::string(CurrentFailureText())] {
                Console::Error("Unhandled failure in work on another thread: " + what);
            });
        } catch (...) {
            // Out of memory, the failure goes untold.
        }
    }
}

}  // namespace

std::stop_source Start(std::function<void(std::stop_token)> work) {
    auto& workers = Shared<Workers>();
    workers.remove_if([](const Worker& worker) { return worker.hasEnded.load(); });

    // Listed only once its thread has started, which can fail.
    Workers added(1);
    Worker& worker = added.back();
    worker.thread =
        std::jthread([&worker, work = std::move(work), post = MainThread::MakePoster()](std::stop_token token) mutable {
            RunGuarded(work, std::move(token), post);
            work = nullptr;
            worker.hasEnded = true;
        });
    workers.splice(workers.end(), added);
    return worker.thread.get_stop_source();
}

bool IsBusy() {
    return std::ranges::any_of(Shared<Workers>(), [](const Worker& worker) { return !worker.hasEnded; });
}

void Finish() {
    for (Worker& worker : Shared<Workers>()) worker.thread.join();
    Shared<Workers>().clear();
}

void StopAll() {
    for (Worker& worker : Shared<Workers>()) worker.thread.request_stop();
    Finish();
}

}  // namespace BackgroundWork
