// What a launch costs beyond the waits and animations that it is meant to have.
#include <cstdio>

#include "figures.h"
#include "stopwatch.h"
#include "support/child_process.h"

namespace {

constexpr std::string_view readyLine = "ready\n";

void CopyFiles(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
}

// On the simulated clock no frame is late, and whatever another thread does is done by the next.
double FreeLaunchMs(const std::filesystem::path& savedGame) {
    GameRig game;
    CopyFiles(savedGame, game.dataFolder.Path());
    game.LaunchToSongList();
    return game.Now() * 1000;
}

// A new process has yet to load its libraries, start the graphics driver and find its fonts.
double RealLaunchMs(const std::filesystem::path& savedGame) {
    const Stopwatch stopwatch;
    ChildProcess launch({ThisProgram(), std::string(launchOption), savedGame});
    std::string output;
    for (std::string line = launch.ReadLine(); line != readyLine; line = launch.ReadLine()) {
        if (line.empty()) throw std::runtime_error("The launch has failed: " + output);
        output += line;
    }
    const double milliseconds = stopwatch.Milliseconds();
    launch.Wait();
    return milliseconds;
}

}  // namespace

double MeasureLaunchOverheadMs() {
    GameRig earlier;
    earlier.StoreProgress();
    const std::filesystem::path& savedGame = earlier.dataFolder.Path();
    return RealLaunchMs(savedGame) - FreeLaunchMs(savedGame);
}

std::string ThisProgram() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

void LaunchAndReport(const std::filesystem::path& savedGame) {
    TimedGame game;
    CopyFiles(savedGame, game.dataFolder.Path());
    game.paints = true;
    game.isPaced = true;
    game.LaunchToSongList();
    std::fputs(readyLine.data(), stdout);
    std::fflush(stdout);
}
