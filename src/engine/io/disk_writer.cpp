#include "engine/io/disk_writer.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <utility>

#include "base/console.h"
#include "base/shared_state.h"
#include "engine/tasks/background_job.h"
#include "engine/tasks/main_thread.h"

namespace DiskWriter {
namespace {

struct Write {
    std::filesystem::path path;
    Bytes content;
    std::vector<Answer> answers;
    std::string failure;
};

// A thread works it off, and lives only for as long as there is something to write.
class Queue {
public:
    // True when there is no such thread.
    bool Add(const std::filesystem::path& path, Bytes content, Answer answer) {
        const std::scoped_lock lock(mutex);
        if (waiting.empty() || waiting.back().path != path) waiting.push_back({.path = path});
        waiting.back().content = std::move(content);
        waiting.back().answers.push_back(std::move(answer));
        return !std::exchange(isWriting, true);
    }

    void WriteAll() {
        std::unique_lock lock(mutex);
        while (!waiting.empty()) {
            Write write = std::move(waiting.front());
            waiting.pop_front();
            lock.unlock();
            Perform(write);
            lock.lock();
            finished.push_back(std::move(write));
        }
        isWriting = false;
        idle.notify_all();
    }

    void AwaitIdle() {
        std::unique_lock lock(mutex);
        idle.wait(lock, [this] { return !isWriting; });
    }

    std::vector<Write> TakeFinished() {
        const std::scoped_lock lock(mutex);
        return std::exchange(finished, {});
    }

private:
    static void Perform(Write& write) {
        try {
            ReplaceFile(write.path, write.content);
        } catch (...) {
            write.failure = CurrentFailureText();
        }
    }

    std::mutex mutex;
    std::condition_variable idle;
    std::deque<Write> waiting;
    std::vector<Write> finished;
    bool isWriting = false;
};

struct State {
    std::shared_ptr<Queue> queue = std::make_shared<Queue>();
    std::set<std::filesystem::path> failing;
    Event<std::string> onTroubleBegan;
};

void FollowTrouble(const Write& write) {
    State& state = Shared<State>();
    if (write.failure.empty()) {
        state.failing.erase(write.path);
    } else if (state.failing.insert(write.path).second && state.failing.size() == 1) {
        state.onTroubleBegan.Raise(write.failure);
    }
}

void GiveAnswers() {
    for (const Write& write : Shared<State>().queue->TakeFinished()) {
        FollowTrouble(write);
        for (const Answer& answer : write.answers) Guarded("a file's writer", [&] { Call(answer, write.failure); });
    }
}

}  // namespace

void Replace(const std::filesystem::path& path, Bytes content, Answer answer) {
    const std::shared_ptr<Queue> queue = Shared<State>().queue;
    if (!queue->Add(path, std::move(content), std::move(answer))) return;

    // It pays no heed to a stop, so whatever was handed in is written however the game ends.
    const auto work = [queue, post = MainThread::MakePoster()](const std::stop_token&) {
        queue->WriteAll();
        post(GiveAnswers);
    };
    try {
        BackgroundWork::Start(work);
    } catch (const std::system_error&) {
        // With no thread to be had, a late frame is better than a lost save.
        work({});
    }
}

void Finish() {
    Shared<State>().queue->AwaitIdle();
    GiveAnswers();
}

Event<std::string>& OnTroubleBegan() {
    return Shared<State>().onTroubleBegan;
}

}  // namespace DiskWriter
