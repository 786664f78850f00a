// Work on another thread, whose end the main thread polls for and never waits for.
#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

namespace BackgroundWork {

// The work must not touch the scene, the console or any shared state, and must end soon after a stop is requested. A
// failure that it lets out ends it, and is logged in the next frame.
std::stop_source Start(std::function<void(std::stop_token)> work);

// For hosts with a simulated clock.
bool IsBusy();
// Returns when all work has ended.
void Finish();
// Asks all work to stop, and waits for that.
void StopAll();

}  // namespace BackgroundWork

// Dropping the job asks its work to stop.
template <class Result>
class BackgroundJob {
public:
    explicit BackgroundJob(std::function<Result(std::stop_token)> work)
        : stop(BackgroundWork::Start([outcome = outcome, work = std::move(work)](std::stop_token token) {
              try {
                  outcome->result.emplace(work(std::move(token)));
              } catch (...) {
                  outcome->failure = std::current_exception();
              }
              outcome->isDone = true;
          })) {}
    BackgroundJob(const BackgroundJob&) = delete;
    BackgroundJob& operator=(const BackgroundJob&) = delete;
    ~BackgroundJob() { stop.request_stop(); }

    bool IsDone() const { return outcome->isDone; }

    // Once, when it is done. Throws what the work threw.
    Result Take() {
        if (outcome->failure) std::rethrow_exception(outcome->failure);
        return std::move(outcome->result).value();
    }

private:
    struct Outcome {
        std::optional<Result> result;
        std::exception_ptr failure;
        std::atomic<bool> isDone = false;
    };

    std::shared_ptr<Outcome> outcome = std::make_shared<Outcome>();
    std::stop_source stop;
};
