#include "engine/io/disk_writer.h"

#include <condition_variable>
#include <list>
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
        // What may fail comes first, so that a failure leaves the queue as it was: never a write with no content.
        const std::scoped_lock lock(mutex);
        if (waiting.empty() || waiting.back().path != path) {
            std::list<Write> write(1);
            write.front().path = path;
            write.front().answers.push_back(std::move(answer));
            write.front().content = std::move(content);
            waiting.splice(waiting.end(), write);
        } else {
            waiting.back().answers.push_back(std::move(answer));
            waiting.back().content = std::move(content);
        }
        return !std::exchange(isWriting, true);
    }

    // Never throws, and moves writes between its lists without allocating, so that nothing can leave the queue
    // marked busy with no thread at work: that would lose every later save and make quitting wait for ever.
    void WriteAll() noexcept {
        std::unique_lock lock(mutex);
        while (!waiting.empty()) {
            std::list<Write> write;
            write.splice(write.end(), waiting, waiting.begin());
            lock.unlock();
            Perform(write.front());
            lock.lock();
            finished.splice(finished.end(), write);
        }
        isWriting = false;
        idle.notify_all();
    }

    void AwaitIdle() {
        std::unique_lock lock(mutex);
        idle.wait(lock, [this] { return !isWriting; });
    }

    std::list<Write> TakeFinished() {
        const std::scoped_lock lock(mutex);
        return std::exchange(finished, {});
    }

private:
    static void Perform(Write& write) noexcept {
        try {
            ReplaceFile(write.path, write.content);
        } catch (...) {
            try {
                write.failure = CurrentFailureText();
            } catch (...) {
                // Out of memory: still a failure, if one that cannot say what it was.
                write.failure.assign(1, '?');
            }
        }
    }

    std::mutex mutex;
    std::condition_variable idle;
    std::list<Write> waiting;
    std::list<Write> finished;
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
    // It pays no heed to a stop, so whatever was handed in is written however the game ends. It is made before the
    // write is queued, since making it can fail, and nothing may fail between queueing and starting the writer.
    const auto work = [queue, post = MainThread::MakePoster()](const std::stop_token&) {
        queue->WriteAll();
        post(GiveAnswers);
    };
    if (!queue->Add(path, std::move(content), std::move(answer))) return;
    try {
        BackgroundWork::Start(work);
    } catch (...) {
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
