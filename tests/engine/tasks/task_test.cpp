/*
 * Checks when coroutine tasks resume, what ends them, and how failures and work from other threads
 * reach the main thread. Tasks write the current frame number into a list before and after their
 * waits, so an expected list reads as a timeline. The host steps 60 frames to the second, which
 * turns 0.5 seconds into 30 frames. Tasks belong to a component and end when its object is hidden.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/frame_time.h"
#include "engine/tasks/background_job.h"
#include "engine/tasks/main_thread.h"
#include "support/headless_host.h"

namespace {

using testing::ElementsAre;
using Frames = std::vector<std::int64_t>;

// The wait is taken by value, so it lives in the coroutine's own frame. The list is a bare pointer
// and has to outlive the task.
Task NoteAround(Wait wait, Frames* frames) {
    frames->push_back(Time::Frame());
    co_await wait;
    frames->push_back(Time::Frame());
}

Task WaitInEveryWay(Frames* frames) {
    auto nested = NoteAround(NextFrame, frames);
    co_await nested;
    co_await EndOfFrame;
    frames->push_back(Time::Frame());
    // Awaited at the end of frame 1, this resumes at the end of frame 2 and not at once.
    co_await EndOfFrame;
    frames->push_back(Time::Frame());
    co_await Seconds(0.05f);
    frames->push_back(Time::Frame());
}

Task Fail() {
    co_await NextFrame;
    throw std::runtime_error("broken");
}

Task FailOfNoKnownKind() {
    co_await NextFrame;
    // An int has no what(), so the log has to fall back on a fixed text.
    throw 7;
}

Task AwaitFailure(Frames* frames) {
    auto inner = Fail();
    co_await inner;
    // Never reached, because awaiting the inner task throws its failure here.
    frames->push_back(Time::Frame());
}

class Tasks : public testing::Test {
protected:
    Tasks() {
        host.Launch();
        owner = SceneObject::Create("Owner").Add<Component>();
    }

    Frames frames;
    HeadlessHost host;
    Ref<Component> owner;
};

TEST_F(Tasks, BeginInsideTheCallAndResumeWhenTheirWaitsEnd) {
    const TaskHandle task = owner->StartTask(WaitInEveryWay(&frames));
    // The part before the first wait has already run inside StartTask, without any step.
    EXPECT_THAT(frames, ElementsAre(0));
    host.Step(10);
    // The nested task resumes in frame 1, which is also the frame of the first EndOfFrame. The
    // second gives 2, and 0.05 seconds are three more frames, hence 5.
    EXPECT_THAT(frames, ElementsAre(0, 1, 1, 2, 5));
    EXPECT_FALSE(task.IsRunning());
}

TEST_F(Tasks, OnlyUnscaledWaitsEndWhileTimeStandsStill) {
    Frames scaled;
    Time::SetScale(0);
    owner->StartTask(NoteAround(Seconds(0.5f), &scaled));
    owner->StartTask(NoteAround(UnscaledSeconds(0.5f), &frames));
    host.Step(60);
    Time::SetScale(1);
    host.Step(60);
    EXPECT_THAT(frames, ElementsAre(0, 30));
    // The scaled wait makes no progress during the first 60 frames and then needs its full 30.
    EXPECT_THAT(scaled, ElementsAre(0, 90));
}

TEST_F(Tasks, EndWhenStoppedOrWhenTheirObjectIsHiddenEvenForAMoment) {
    owner->StartTask(NoteAround(NextFrame, &frames)).Stop();
    host.Step();
    owner->StartTask(NoteAround(NextFrame, &frames));
    owner->Object().SetActive(false);
    // A task started on a hidden object does not even run its first part, so no second 1 is noted.
    EXPECT_FALSE(owner->StartTask(NoteAround(NextFrame, &frames)).IsRunning());
    // Showing the object again must not revive the task that hiding it ended.
    owner->Object().SetActive(true);
    host.Step(2);
    EXPECT_THAT(frames, ElementsAre(0, 1));
}

TEST_F(Tasks, AFailureEndsItsCallerAndNoOtherTask) {
    Frames other;
    owner->StartTask(AwaitFailure(&frames));
    owner->StartTask(NoteAround(NextFrame, &other));
    host.Step(2);
    EXPECT_THAT(frames, testing::IsEmpty());
    EXPECT_THAT(other, ElementsAre(0, 1));
    EXPECT_THAT(host.errors, ElementsAre("Unhandled failure in a task: broken"));
}

TEST_F(Tasks, AFailureOfAnyKindOnAnyThreadIsLoggedAndTheGameGoesOn) {
    struct NoKnownKind {};
    const std::function<void()> failures[] = {[] { throw std::runtime_error("broken"); },
                                              [] { throw std::bad_alloc(); }, [] { throw NoKnownKind(); }};
    for (const auto& fail : failures) BackgroundWork::Start([fail](const std::stop_token&) { fail(); });
    owner->StartTask(FailOfNoKnownKind());
    host.Step(2);
    // The order is left open because the threads may fail in any order.
    EXPECT_THAT(host.errors,
                testing::UnorderedElementsAre("Unhandled failure in work on another thread: broken",
                                              "Unhandled failure in work on another thread: std::bad_alloc",
                                              "Unhandled failure in work on another thread: a failure of no known kind",
                                              "Unhandled failure in a task: a failure of no known kind"));
}

TEST_F(Tasks, WorkFromAnotherThreadRunsInTheNextFrameOrNotAtAll) {
    const MainThread::Poster post = MainThread::MakePoster();
    const Action work = [this] { frames.push_back(Time::Frame()); };
    // Joining at once makes sure the work is queued before the host steps.
    std::jthread([&] { post(work); }).join();
    host.Step(2);

    host.Launch();
    // The poster belongs to the game before the relaunch, so its work is dropped; otherwise a
    // second 1 would be noted.
    post(work);
    host.Step();
    EXPECT_THAT(frames, ElementsAre(1));
}

TEST_F(Tasks, ABackgroundJobHandsOverItsFailureAndStopsWhenTheGameEnds) {
    BackgroundJob<int> failing([](const std::stop_token&) -> int { throw std::runtime_error("broken"); });
    host.Step();
    ASSERT_TRUE(failing.IsDone());
    EXPECT_THROW(failing.Take(), std::runtime_error);

    BackgroundJob<int> endless([](const std::stop_token& stop) {
        while (!stop.stop_requested()) std::this_thread::yield();
        return 7;
    });
    // Quitting has to request the stop, or the loop would never end. The result returned after
    // that can still be taken.
    host.Quit();
    EXPECT_EQ(endless.Take(), 7);
}

}  // namespace
