/*
 * Runs the game frame by frame and records what each frame costs. `Time` opens a recording, the
 * steps given to it run frames through the overridden `RunFrame`, and each of these adds its cost
 * while the recording is open. Frames outside `Time` are drawn and paced in the same way but leave
 * no record. Pacing comes after the measuring, so waiting for the display is in no figure.
 */
#include "timed_game.h"

#include <ctime>
#include <stdexcept>
#include <thread>

#include <malloc.h>

#include "engine/render/draw_scene.h"
#include "engine/tasks/background_job.h"
#include "music/music_manager.h"
#include "stopwatch.h"
#include "ui/root/ui_manager.h"

namespace {

// Counts only this thread's running time, so the work of decoders and other threads is not in it.
double ThreadCpuMs() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace

TimedGame::TimedGame(Log log) : log(std::move(log)) {
    finishesBackgroundWork = false;
}

void TimedGame::LaunchWithEverythingOpen(const std::optional<TrackData>& ownSong) {
    StoreProgress([&](UserData& record) {
        for (const StagePtr& row : record.stages) row->unlock = 1;
        if (!ownSong) return;
        // The first entry is a placeholder.
        Track& track = *record.tracks.at(1);
        // The row and the track get the same id, so that they still belong together once the song
        // is replaced.
        track.id = record.stages.at(1)->id = "own";
        track.urlAudio = ownSong->urlAudio;
        track.urlMidi = ownSong->urlMidi;
    });
    // Storing the progress took a launch of its own, whose freed memory a player's process would not hold.
    malloc_trim(0);
    LaunchToSongList();
    // The graphics driver's memory counts, even where no more frames are painted.
    display.Show(drawList);
    if (UIManager::graphicQuality() != UIManager::Quality::Ultra) throw std::runtime_error("The quality is not Ultra");
}

FrameTimes TimedGame::Time(const std::string& activity, const Action& steps) {
    timed.emplace();
    steps();
    FrameTimes times = std::move(*timed);
    timed.reset();
    // Checked after the recording is closed and before the log is told, so an activity with a
    // failure yields no figures.
    if (const auto failures = UnhandledFailures(); !failures.empty()) throw std::runtime_error(failures.front());
    Call(log, activity, times);
    return times;
}

void TimedGame::StartRunWithEndlessMusic() {
    StartRun();
    MusicManager::AudioSourceReal()->SetLoop(true);
}

void TimedGame::FinishTheRun() {
    constexpr double longestSongSeconds = 1800;
    RunUntil([] { return !Run().isStart; }, longestSongSeconds, "the end of the run");
    // The wait ends on a fall as well as on arrival; this flag tells them apart.
    if (!Run().isCompleted) throw std::runtime_error("The avatar fell at " + std::to_string(Run().elapsedTime) + " s");
}

void TimedGame::RunFrame() {
    const double cpuBefore = ThreadCpuMs();
    const Stopwatch stopwatch;
    GameRig::RunFrame();
    DrawScene(drawList);
    // Read before painting. The same stopwatch runs on, so `wholeMs` includes `ownMs`: 2 ms of own
    // work and 3 ms of painting give 2 and 5.
    FrameTime frame{.ownMs = stopwatch.Milliseconds(), .ownCpuMs = ThreadCpuMs() - cpuBefore};
    if (paints) display.Show(drawList);
    frame.wholeMs = stopwatch.Milliseconds();
    if (timed) timed->frames.push_back(frame);
    WaitForNextFrame();
}

// As on the desktop, a late frame is not made up for.
void TimedGame::WaitForNextFrame() {
    constexpr std::chrono::nanoseconds displayFrame(1'000'000'000 / 60);
    const auto now = std::chrono::steady_clock::now();
    // If a paced frame was due at 100 ms, the next is due at about 116.7; when it is already 130,
    // it starts at once and later ones count from 130. Unpaced, the due time follows the clock, so
    // pacing can begin at any frame without a backlog.
    frameDue = isPaced || BackgroundWork::IsBusy() ? std::max(frameDue + displayFrame, now) : now;
    std::this_thread::sleep_until(frameDue);
}
