// Catalogue entries of a save that no version of the game wrote.
#include <climits>

#include "flow/progress/unlock_rules.h"
#include "journeys/journey.h"

namespace {

using Edit = std::function<void(UserData&)>;

class AbsurdCatalogue : public Journey {};

// A second entry of the second song, before it in the list.
Edit Repeat(const std::string& id) {
    // The id is captured by value, because the edit runs long after the string passed to Repeat is
    // gone.
    return [id](UserData& record) {
        // Only the clone is changed, so the entry it came from keeps its own id and index.
        const TrackPtr repeat = record.tracks[2]->Clone();
        repeat->id = id;
        repeat->index = 1;
        record.tracks.push_back(repeat);
        // The copied row keeps the id of the row it came from, so for "The_Saints" the new track
        // and the new row differ in their letters' case.
        record.stages.push_back(std::make_shared<Stage>(*record.stages[2]));
    };
}

TEST_F(AbsurdCatalogue, EverySongOfTheListStillOpensAndPlays) {
    // The edits below hold these two paths by reference, so both must outlive the loop that runs
    // them.
    const std::string mp3 = game.assetsFolder / "tracks/ode_to_joy.mp3";
    const std::string mid = game.assetsFolder / "tracks/ode_to_joy.mid";
    const std::pair<const char*, Edit> cases[] = {
        {"a repeated id", Repeat("the_saints")},
        {"a repeated id in other letters", Repeat("The_Saints")},
        {"an id with path characters",
         [&](UserData& record) {
             record.tracks[2]->id = record.stages[2]->id = "../../a/b";
             record.tracks[2]->urlAudio = mp3;
             record.tracks[2]->urlMidi = mid;
         }},
        {"an empty id",
         [&](UserData& record) {
             record.tracks[3]->id = record.stages[3]->id = "";
             record.tracks[3]->index = 0;
             record.tracks[3]->urlAudio = mp3;
             record.tracks[3]->urlMidi = mid;
         }},
        {"indices at their limits",
         [](UserData& record) {
             record.tracks[2]->index = INT_MIN;
             record.tracks[3]->index = INT_MAX;
             record.stages[2]->index = INT_MIN;
             record.stages[3]->numb = INT_MAX;
             record.lastPlayStage = INT_MIN;
         }},
        {"the last song far past the list", [](UserData& record) { record.lastPlayStage = INT_MAX; }},
    };
    for (const auto& [name, edit] : cases) {
        SCOPED_TRACE(name);
        // Each case needs an empty data folder, or the save of the case before would be found in
        // it. The game is not running here, as the previous pass ended with a quit.
        for (const auto& entry : std::filesystem::directory_iterator(game.dataFolder.Path())) {
            std::filesystem::remove_all(entry);
        }
        game.StoreProgress([&](UserData& record) {
            // Unlocking comes before the edit, so a row that Repeat copies is unlocked as well.
            for (const StagePtr& row : record.stages) row->unlock = 1;
            edit(record);
        });
        game.LaunchToSongList();
        for (const int song : {0, 1, 2}) {
            game.OpenSong(song);
            game.StartRun().PlayUntil(5);
            game.Quit();
            // The launch after the third song leaves a running game for the quit that ends the
            // case.
            game.LaunchToSongList();
        }
        game.Quit();
    }
}

TEST_F(AbsurdCatalogue, ASongWhoseIdAlsoNamesABrokenEntryPlaysAndKeepsItsStarsInEitherOrder) {
    for (const bool isBrokenFirst : {true, false}) {
        SCOPED_TRACE(isBrokenFirst ? "broken first" : "working first");
        for (const auto& entry : std::filesystem::directory_iterator(game.dataFolder.Path())) {
            std::filesystem::remove_all(entry);
        }
        game.StoreProgress([&](UserData& record) {
            auto working = std::make_shared<Track>();
            working->id = working->name = "own_song";
            working->index = 1;
            working->urlAudio = game.assetsFolder / "tracks/ode_to_joy.mp3";
            working->urlMidi = game.assetsFolder / "tracks/ode_to_joy.mid";
            // The same song, with neither its files nor any packaged ones.
            auto broken = std::make_shared<Track>(*working);
            // Both entries share the id and the index, so only their places in the list tell them
            // apart.
            broken->urlAudio = broken->urlMidi = "";
            record.tracks.insert(record.tracks.begin() + 2, isBrokenFirst ? broken : working);
            // The first insert has already filled place 2, so this one lands right behind it at 3
            // and the pair stays adjacent in the chosen order.
            record.tracks.insert(record.tracks.begin() + 3, isBrokenFirst ? working : broken);
            // One row serves both tracks. Its 2 stars are the progress that the broken entry must
            // not cost the player.
            record.stages.push_back(std::make_shared<Stage>(Stage{.id = "own_song", .rank = 2, .unlock = 1}));
        });
        game.LaunchToSongList();
        ASSERT_NE(FindStage(game.Record(), "own_song"), nullptr);
        int song = 0;
        while (game.Song(song).id != "own_song") ++song;
        EXPECT_EQ(game.Song(song).rank, 2);

        game.OpenSong(song);
        game.Play();
        game.Relaunch();
        // The play must raise the 2 stars to 3. The relaunch comes before the check so that the
        // record has been through the save.
        EXPECT_EQ(FindStage(game.Record(), "own_song")->rank, 3);
        game.Quit();
    }
}

}  // namespace
