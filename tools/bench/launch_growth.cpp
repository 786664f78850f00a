// How a launch grows with the songs in the player's catalogue.
#include <fmt/core.h>

#include "figures.h"
#include "stopwatch.h"

namespace {

// A song from the web that the player has played: it keeps its entry without a packaged file, and its row its stars.
void AddWebSongs(UserData& record, int count) {
    const int firstIndex = static_cast<int>(record.tracks.size());
    for (int song = 0; song < count; ++song) {
        const std::string id = fmt::format("Web Song {:05}", song);
        auto track = std::make_shared<Track>();
        track->id = id;
        track->name = id;
        track->index = firstIndex + song;
        track->isPublished = true;
        track->urlAudio = fmt::format("https://songs.invalid/{}.mp3", song);
        track->urlMidi = fmt::format("https://songs.invalid/{}.mid", song);
        record.tracks.push_back(track);

        auto row = std::make_shared<Stage>();
        row->id = id;
        row->name = id;
        row->index = track->index;
        // The first half passed, the rest still locked.
        row->rank = song < count / 2 ? 2 : 0;
        row->unlock = song < count / 2 ? 1 : 0;
        row->totalPlay = row->rank;
        record.stages.push_back(row);
    }
}

}  // namespace

double MeasureLaunchSeconds(int songCount) {
    GameRig game;
    game.StoreProgress([songCount](UserData& record) { AddWebSongs(record, songCount); });
    const Stopwatch stopwatch;
    game.LaunchToSongList();
    return stopwatch.Milliseconds() / 1000;
}
