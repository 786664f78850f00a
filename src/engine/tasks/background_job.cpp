#include "engine/tasks/background_job.h"

#include <algorithm>
#include <list>
#include <thread>

#include "base/shared_state.h"

namespace BackgroundWork {
namespace {

struct Worker {
    std::atomic<bool> hasEnded = false;
    std::jthread thread;
};

using Workers = std::list<Worker>;

}  // namespace

std::stop_source Start(std::function<void(std::stop_token)> work) {
    auto& workers = Shared<Workers>();
    workers.remove_if([](const Worker& worker) { return worker.hasEnded.load(); });

    // Listed only once its thread has started, which can fail.
    Workers added(1);
    Worker& worker = added.back();
    worker.thread = std::jthread([&worker, work = std::move(work)](std::stop_token token) mutable {
        work(std::move(token));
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
