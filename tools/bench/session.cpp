// An ordinary sitting: previews, a song, its result.
#include <algorithm>

#include "figures.h"
#include "flow/song_list/stage_list_view.h"
#include "music/music_manager.h"
#include "songs/midi_helper.h"
#include "ui/lists/ui_scroll_snap_vertical.h"

namespace {

constexpr double listeningSeconds = 0.25;
constexpr double readingSeconds = 3;

// Entries with an empty id are not songs and are left out. The loops below use this count as the
// end of the song indices, which start at 0.
int SongCount() {
    const auto isSong = [](const TrackPtr& track) { return !track->id.empty(); };
    return static_cast<int>(std::ranges::count_if(GameRig::Record().tracks, isSong));
}

double NotesPerSecond(const GameRig& game, int song) {
    double density = 0;
    const auto count = [&](FileStatus, const std::vector<NoteData>& notes) {
        // Notes over the time of the last one: 300 notes ending at 100 s give 3. For an empty list
        // the index wraps round and `at` throws, so a song without notes ends the measurement.
        density = static_cast<double>(notes.size()) / notes.at(notes.size() - 1).atTime;
    };
    const Bytes file = ReadFile(game.assetsFolder / "tracks" / (GameRig::Song(song).id + ".mid"));
    // The callback writes to a local that is returned on the next line, so it has to run within
    // this call.
    MidiHelper::GetNotesFromBytes(count, file, MidiHelper::MidiType::Default);
    return density;
}

int DensestSong(const GameRig& game) {
    std::vector<double> densities(SongCount());
    for (int song = 0; song < SongCount(); ++song) densities[song] = NotesPerSecond(game, song);
    // Of equally dense songs the first wins, so the choice stays the same from run to run.
    return static_cast<int>(std::ranges::max_element(densities) - densities.begin());
}

void HearEveryPreview(GameRig& game) {
    game.FocusSong(0);
    for (int song = 1; song < SongCount(); ++song) {
        // One notch for each song after the first, which relies on the list moving on by one song
        // a notch.
        ControlHandle(game, StageListView::instance()->uiListView->Object()).Wheel(-1);
        const auto isHeard = [song] {
            // The clip is looked at only while something plays. Comparing its name keeps the wait
            // going while the preceding song's preview still sounds.
            return MusicManager::IsPlaying() && MusicManager::Clip()->Name() == GameRig::Song(song).id;
        };
        game.RunUntil(isHeard, 30, "the preview");
        game.Run(listeningSeconds);
    }
}

// Leaves the button unclicked, so that the frames of the result and those of leaving it are timed
// as separate activities.
void ReadTheResult(GameRig& game) {
    game.WaitFor("GameOver/BackButton");
    game.Run(readingSeconds);
}

void ReturnToTheList(GameRig& game) {
    game.WaitFor("GameOver/BackButton").Click();
    game.WaitForSongList();
    game.Run(readingSeconds);
}

}  // namespace

SessionFigures MeasureSession(const TimedGame::Log& log) {
    TimedGame game(log);
    game.LaunchWithEverythingOpen();
    // Set before the first timed activity, since without painting `wholeMs` would hold hardly more
    // than the frame's own work.
    game.paints = true;
    const int densest = DensestSong(game);

    const FrameTimes previews = game.Time("previews", [&] { HearEveryPreview(game); });
    const FrameTimes preparing = game.Time("preparing", [&] { game.OpenSong(densest); });
    const FrameTimes playing = game.Time("playing " + GameRig::Song(densest).id, [&] {
        game.StartRun();
        game.FinishTheRun();
    });
    const FrameTimes result = game.Time("result", [&] { ReadTheResult(game); });
    const FrameTimes leaving = game.Time("leaving", [&] { ReturnToTheList(game); });

    // The 99th percentile and the median come from the run alone, while the worst frame is sought
    // in all five activities. Only the last figure includes the graphics driver's work.
    return {.playFrameP99Ms = playing.Quantile(0.99),
            .worstFrameMs =
                std::max({previews.Worst(), preparing.Worst(), playing.Worst(), result.Worst(), leaving.Worst()}),
            .glFrameMedianMs = playing.Median(&FrameTime::wholeMs)};
}
