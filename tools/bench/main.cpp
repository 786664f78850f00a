// Plays the game without a window and prints how fast it is, one `name value` line a figure.
#include <algorithm>

#include <fmt/core.h>
#include <sys/resource.h>

#include "figures.h"

namespace {

double PeakMemoryMegabytes(int whose) {
    rusage usage{};
    getrusage(whose, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void LogActivity(const std::string& activity, const FrameTimes& times) {
    fmt::print(stderr, "{:24} {:4.0f} MB {}\n", activity, PeakMemoryMegabytes(RUSAGE_SELF), times.Summary());
}

void MeasureAll(const TimedGame::Log& log) {
    const double launchOverheadMs = MeasureLaunchOverheadMs();
    const SessionFigures session = MeasureSession(log);
    const double longSongRatio = MeasureLongSongRatio(log);
    const double driftMs = MeasureDriftMs(log);
    const double importSpeed = MeasureImportSpeed(log);

    fmt::print("play_frame_p99_ms {:.3f}\n", session.playFrameP99Ms);
    fmt::print("long_song_frame_ratio {:.3f}\n", longSongRatio);
    fmt::print("worst_frame_ms {:.2f}\n", session.worstFrameMs);
    fmt::print("gl_frame_median_ms {:.2f}\n", session.glFrameMedianMs);
    fmt::print("drift_ms {:.2f}\n", driftMs);
    fmt::print("launch_overhead_ms {:.0f}\n", launchOverheadMs);
    fmt::print("import_speed_x {:.0f}\n", importSpeed);
    fmt::print("peak_rss_mb {:.0f}\n",
               std::max(PeakMemoryMegabytes(RUSAGE_SELF), PeakMemoryMegabytes(RUSAGE_CHILDREN)));
}

}  // namespace

int main(int count, char** words) try {
    const std::vector<std::string_view> options(words + 1, words + count);
    if (options.empty()) {
        MeasureAll({});
    } else if (options.size() == 1 && options[0] == "--verbose") {
        MeasureAll(LogActivity);
    } else if (options.size() == 2 && options[0] == launchOption) {
        LaunchAndReport(options[1]);
    } else {
        fmt::print(stderr, "usage: bench [--verbose]\n");
        return 2;
    }
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "bench: {}\n", failure.what());
    return 1;
}
