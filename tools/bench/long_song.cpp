// Whether a frame's work depends on the length of the road.
#include <fmt/core.h>

#include "figures.h"
#include "own_songs.h"

namespace {

constexpr int shortNotes = 200;
constexpr int longNotes = 5000;

FrameTimes PlayRoad(TimedGame& game, int song, int noteCount) {
    game.Time(fmt::format("preparing {} notes", noteCount), [&] { game.OpenSong(song); });
    // Some notes are too close to play, but a road that has lost many would not be the one asked for.
    const auto turns = static_cast<double>(GameRig::Road().playerActionQueue.size());
    if (turns < 0.95 * noteCount) throw std::runtime_error(fmt::format("{} notes gave {} turns", noteCount, turns));

    FrameTimes times = game.Time(fmt::format("playing {} notes", noteCount), [&] {
        game.StartRunWithEndlessMusic();
        game.FinishTheRun();
    });
    game.Time(fmt::format("leaving {} notes", noteCount), [&] { game.LeaveTheResult(); });
    return times;
}

}  // namespace

double MeasureLongSongRatio(const TimedGame::Log& log) {
    OwnSongs songs;
    TimedGame game(log);
    game.LaunchWithEverythingOpen({{OwnSongs::PackagedAudio(), songs.NoteFile(shortNotes)},
                                   {OwnSongs::PackagedAudio(), songs.NoteFile(longNotes)}});

    // The short road comes before and after the long one, in case the machine's pace changes meanwhile.
    FrameTimes onShort = PlayRoad(game, 0, shortNotes);
    const FrameTimes onLong = PlayRoad(game, 1, longNotes);
    const FrameTimes onShortAgain = PlayRoad(game, 0, shortNotes);
    onShort.frames.insert(onShort.frames.end(), onShortAgain.frames.begin(), onShortAgain.frames.end());
    return onLong.Median() / onShort.Median();
}
