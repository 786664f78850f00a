// Plays the game without a window and prints how fast it is, one `name value` line a figure.
#include <algorithm>
#include <array>

#include <fmt/core.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "figures.h"

namespace {

using Log = TimedGame::Log;

void Print(std::string_view figure, double value) {
    fmt::print("{} {:.3f}\n", figure, value);
}

void PrintSession(const Log& log) {
    const SessionFigures session = MeasureSession(log);
    Print("play_frame_p99_ms", session.playFrameP99Ms);
    Print("worst_frame_ms", session.worstFrameMs);
    Print("gl_frame_median_ms", session.glFrameMedianMs);
}

double Megabytes(const rusage& usage) {
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

double PeakMemoryMegabytes(int whose) {
    rusage usage{};
    getrusage(whose, &usage);
    return Megabytes(usage);
}

// Answers with the peak memory, in MB, of this program run again with these words.
double RunInNewProcess(std::vector<std::string> words) {
    words.insert(words.begin(), ThisProgram());
    std::vector<char*> pointers;
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    rusage usage{};
    const bool hasRun = posix_spawn(&child, words[0].c_str(), nullptr, nullptr, pointers.data(), environ) == 0 &&
                        wait4(child, &status, 0, &usage) == child;
    if (!hasRun || status != 0) throw std::runtime_error("The measurement " + words[1] + " has failed");
    return Megabytes(usage);
}

double RunInNewProcess(std::string name, bool isVerbose) {
    std::vector words{std::move(name)};
    if (isVerbose) words.emplace_back("--verbose");
    return RunInNewProcess(words);
}

// A common song and the longest that plays.
constexpr double commonSongSeconds = 3 * 60;
constexpr double longestSongSeconds = 20 * 60 - 5;

double SongPeakMegabytes(double audioSeconds) {
    return RunInNewProcess({std::string(songOption), fmt::format("{}", audioSeconds)});
}

void PrintSongMemory(const Log&) {
    Print("common_song_peak_mb", SongPeakMegabytes(commonSongSeconds));
    Print("longest_song_peak_mb", SongPeakMegabytes(longestSongSeconds));
}

// Linear work grows four times from the smaller to the larger; work that grows with the square, sixteen.
void PrintLaunchGrowth(const Log&) {
    Print("launch_1000_songs_s", MeasureLaunchSeconds(1000));
    const double fewer = MeasureLaunchSeconds(4000);
    Print("launch_4000_songs_s", fewer);
    const double more = MeasureLaunchSeconds(16000);
    Print("launch_16000_songs_s", more);
    Print("launch_16000_to_4000_songs_ratio", more / fewer);
    Print("launch_16000_songs_peak_mb", PeakMemoryMegabytes(RUSAGE_SELF));
}

struct Measurement {
    std::string_view name;
    void (*print)(const Log& log);
    // A catalogue far larger than a player's has a card for each song, and its memory is a figure of its own.
    bool isInPeak = true;
};

constexpr std::array<Measurement, 8> measurements{{
    {"session", PrintSession},
    {"long-song", [](const Log& log) { Print("long_song_frame_ratio", MeasureLongSongRatio(log)); }},
    {"drift", [](const Log& log) { Print("drift_ms", MeasureDriftMs(log)); }},
    {"gaps", [](const Log& log) { Print("stream_gap_ms", MeasureGapMs(log)); }},
    {"launch", [](const Log&) { Print("launch_overhead_ms", MeasureLaunchOverheadMs()); }},
    {"launch-growth", PrintLaunchGrowth, false},
    {"import", [](const Log& log) { Print("import_speed_x", MeasureImportSpeed(log)); }},
    {"song-memory", PrintSongMemory},
}};

void LogActivity(const std::string& activity, const FrameTimes& times) {
    fmt::print(stderr, "{:24} {:4.0f} MB {}\n", activity, PeakMemoryMegabytes(RUSAGE_SELF), times.Summary());
}

// Each starts like a player's game, with no caches that another has warmed and no memory that another has left behind.
// The peak is that of them all but the large catalogues, the longest song's included.
void MeasureAll(bool isVerbose) {
    double peakMegabytes = 0;
    for (const Measurement& measurement : measurements) {
        const double megabytes = RunInNewProcess(std::string(measurement.name), isVerbose);
        if (measurement.isInPeak) peakMegabytes = std::max(peakMegabytes, megabytes);
    }
    Print("peak_rss_mb", peakMegabytes);
}

int PrintUsage() {
    fmt::print(stderr, "usage: bench [--verbose] [MEASUREMENT]\nmeasurements:");
    for (const Measurement& measurement : measurements) fmt::print(stderr, " {}", measurement.name);
    fmt::print(stderr, "\n");
    return 2;
}

}  // namespace

int main(int count, char** arguments) try {
    std::vector<std::string_view> words(arguments + 1, arguments + count);
    const bool isVerbose = std::erase(words, "--verbose") > 0;
    if (words.empty()) {
        MeasureAll(isVerbose);
    } else if (words.size() == 2 && words[0] == launchOption) {
        LaunchAndReport(words[1]);
    } else if (words.size() == 2 && words[0] == songOption) {
        PlaySongLasting(std::stod(std::string(words[1])));
    } else {
        const auto* chosen = std::ranges::find(measurements, words[0], &Measurement::name);
        if (words.size() > 1 || chosen == measurements.end()) return PrintUsage();
        chosen->print(isVerbose ? LogActivity : Log());
    }
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "bench: {}\n", failure.what());
    return 1;
}
