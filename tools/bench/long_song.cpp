// Whether a frame's work depends on the length of the road.
#include <fmt/core.h>

#include "figures.h"
#include "own_songs.h"

namespace {

constexpr int shortNotes = 200;
// Twenty minutes of audio, less a few seconds: the longest song that plays.
constexpr int longNotes = 4340;

// Always as the first song of the list, since a song's place sets its speed and its level.
FrameTimes PlayRoad(const TimedGame::Log& log, int noteCount) {
    OwnSongs songs;
    TimedGame game(log);
    game.LaunchWithEverythingOpen(TrackData{songs.AudioForNotes(noteCount), songs.NoteFile(noteCount)});
    game.Time(fmt::format("preparing {} notes", noteCount), [&] { game.OpenSong(0); });
    // Some notes are too close to play, but a road that has lost many would not be the one asked for.
    const auto turns = static_cast<double>(GameRig::Road().playerActionQueue.size());
    if (turns < 0.95 * noteCount) throw std::runtime_error(fmt::format("{} notes gave {} turns", noteCount, turns));

    return game.Time(fmt::format("playing {} notes", noteCount), [&] {
        game.StartRunWithEndlessMusic();
        game.FinishTheRun();
    });
}

}  // namespace

double MeasureLongSongRatio(const TimedGame::Log& log) {
    // The short road comes before and after the long one, in case the machine's pace changes meanwhile.
    FrameTimes onShort = PlayRoad(log, shortNotes);
    const double longMedian = PlayRoad(log, longNotes).Median();
    const FrameTimes onShortAgain = PlayRoad(log, shortNotes);
    onShort.frames.insert(onShort.frames.end(), onShortAgain.frames.begin(), onShortAgain.frames.end());
    return longMedian / onShort.Median();
}
