/*
 * Starts the engine's shared services, drives them through each frame in a fixed order, and takes
 * them down again. Step reads the clock and the input first, then brings in loaded scenes and
 * outside results, and only then runs the fixed steps, updates, tasks, tweens and layout. Each
 * stage relies on what the earlier ones have left behind, so moving a line changes what components
 * see within a frame.
 */
#include "engine/runtime.h"

#include <algorithm>

#include "base/shared_state.h"
#include "engine/audio/audio.h"
#include "engine/controls/input_dispatcher.h"
#include "engine/controls/layout_group.h"
#include "engine/frame_time.h"
#include "engine/input/input.h"
#include "engine/io/disk_writer.h"
#include "engine/io/preferences.h"
#include "engine/io/web_request.h"
#include "engine/scene/scene_graph.h"
#include "engine/tasks/background_job.h"
#include "engine/tasks/main_thread.h"
#include "engine/tasks/task_scheduler.h"
#include "engine/text/fonts.h"
#include "engine/tween/tween_player.h"

Runtime::Runtime(Host& host, RuntimeSetup setup) : host(host) {
    // The folders and the host have to be in place before Scenes::Start, which loads the first
    // scene.
    App::State& app = Shared<App::State>();
    app.host = &host;
    app.assetsFolder = std::move(setup.assetsFolder);
    app.dataFolder = std::move(setup.dataFolder);

    Time::Start(host.Now());
    Audio::Attach(host.AudioOutput(), Time::FrameClock());
    Scenes::Start(std::move(setup.scenes));
}

Runtime::~Runtime() {
    auto& graph = Shared<SceneGraph>();
    // The objects go first, while their OnDestroy can still reach the other shared services. Their
    // memory follows only after tasks, tweens and background work have been stopped.
    graph.DestroyRoots([](const SceneObject&) { return true; });
    Shared<TaskScheduler>().Clear();
    Shared<TweenPlayer>().Clear();
    BackgroundWork::StopAll();
    graph.FreeDestroyed();
    EmptySharedState();
}

void Runtime::Step() {
    auto& graph = Shared<SceneGraph>();
    auto& tasks = Shared<TaskScheduler>();

    Time::BeginFrame(host.Now());
    Input::BeginFrame();
    Scenes::AdvanceLoad();
    // Components of a scene that has just come in start here, before main-thread work and web
    // requests are handed on.
    graph.StartNewComponents();
    MainThread::Drain();
    WebRequest::AdvanceAll();
    RunFixedSteps();
    Shared<InputDispatcher>().Dispatch();
    // Only now, so that a pause from the input above stops the music where it stops the game: before this frame.
    Audio::BeginFrame(Time::FrameClock());
    graph.Run(Phase::Update);
    tasks.ResumeWaiting();
    Shared<TweenPlayer>().Advance();
    graph.Run(Phase::AfterUpdate);
    LayoutGroup::RefreshAll();
    tasks.ResumeAtEndOfFrame();
    // Again, for what those tasks have changed.
    LayoutGroup::RefreshAll();
    // Objects destroyed during the frame keep their memory up to here, since the lists that the
    // phases walk hold plain pointers to them.
    graph.FreeDestroyed();
    Fonts::WarmUpALittle();
}

void Runtime::RunFixedSteps() {
    // After a long stall, making up every missed step would only stall the next frame too.
    constexpr double longestBacklog = 0.25;
    // If the clock shows 10 and the fixed time is 4, it jumps to 9.75, and only the last quarter
    // second is made up.
    fixedTime = std::max(fixedTime, Time::Now() - longestBacklog);
    // A rest shorter than one step stays over and counts towards the next frame.
    while (fixedTime + Time::fixedStep <= Time::Now()) {
        fixedTime += Time::fixedStep;
        Shared<SceneGraph>().Run(Phase::FixedStep);
    }
}

void Runtime::SetPaused(bool paused) {
    // Hosts may report the same state repeatedly; components hear only of changes.
    if (isPaused == paused) return;
    isPaused = paused;
    Shared<SceneGraph>().AnnouncePause(paused);
    if (paused) Preferences::Save();
}

void Runtime::ReportLowMemory() {
    App::OnLowMemory().Raise();
}

bool Runtime::IsQuitRequested() const {
    return Shared<App::State>().isQuitRequested;
}

void Runtime::Quit() {
    // Components come first, so that the preferences they set in OnAppQuit are part of the save,
    // and the wait at the end covers what both have queued.
    Shared<SceneGraph>().AnnounceQuit();
    Preferences::Save();
    DiskWriter::Finish();
}
