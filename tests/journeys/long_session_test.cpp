/*
 * Plays fifty songs in one session, in five rounds of ten, and compares the scene's object count
 * and the heap after each round with those after the first. Every round repeats the same songs,
 * themes, avatars and endings, and every measurement is taken from the same resting place, so
 * growth between rounds is something left behind.
 */
#include "base/shared_state.h"
#include "engine/scene/scene_graph.h"
#include "flow/selection/map_list_view.h"
#include "journeys/journey.h"
#include "support/allocations.h"

namespace {

struct Footprint {
    int objects = 0;
    std::int64_t heapBytes = 0;
};

class LongSession : public Journey {
protected:
    static constexpr int songsInARound = 10;

    // Each in another theme and with another avatar; some to the end, some into a fall.
    void PlayARound() {
        for (int song = 0; song < songsInARound; ++song) {
            game.Record().currentChar = song;
            // The remainder wraps round when there are fewer themes than songs.
            game.Manager().curMapView = game.Manager().popupMap->mapViewList.at(song % Themes());
            game.OpenSong(song);
            // Songs 0, 3, 6 and 9 get a stop at 1000 percent, which lies past the end; the other
            // six fall at 15.
            game.Play({.stopsAtPercent = song % 3 == 0 ? 1000.f : 15.f});
            game.WaitFor("GameOver/BackButton").Click();
        }
    }

    static int Themes() { return static_cast<int>(GameRig::Manager().popupMap->mapViewList.size()); }

    Footprint MeasureAtRest() {
        game.FocusSong(0);
        game.Run(5);
        // What the rig records is not the game's.
        game.console = game.errors = std::vector<std::string>();
        game.services.analytics.events = std::vector<ScriptedAnalytics::Entry>();
        return {Shared<SceneGraph>().CountObjects(), HeapBytesInUse()};
    }
};

TEST_F(LongSession, FiftySongsInARowLeaveMemoryAndObjectsFlat) {
    game.StoreProgress([](UserData& record) {
        record.isRated = true;
        for (const StagePtr& row : record.stages) row->unlock = 1;
    });
    game.LaunchToSongList();

    // The first round fills the pools and the caches.
    PlayARound();
    const Footprint warm = MeasureAtRest();
    for (int round = 2; round <= 5; ++round) {
        PlayARound();
        ASSERT_THAT(game.UnhandledFailures(), testing::IsEmpty());
        const Footprint now = MeasureAtRest();
        std::printf("%d songs: %d objects, %ld bytes (after the first round %d, %ld)\n", round * songsInARound,
                    now.objects, now.heapBytes, warm.objects, warm.heapBytes);
        EXPECT_LE(now.objects, warm.objects * 1.02);
        // The allowance is for all later rounds together, so a steady leak of more than 128 KB a
        // round fails by the fifth.
        EXPECT_LE(now.heapBytes, warm.heapBytes + 512 * 1024);
    }
}

}  // namespace
