// The song list's own ways: songs that open for videos, the card at its foot, and where it stands.
#include "data/storage_helper.h"
#include "engine/controls/button.h"
#include "engine/controls/text.h"
#include "flow/song_list/stage_list_view.h"
#include "journeys/journey.h"

namespace {

using testing::HasSubstr;
using testing::StartsWith;

class SongList : public Journey {
protected:
    void ClickTheFoot() {
        // The last entry of the list is its foot, whatever the number of songs. The list is
        // scrolled there and left to settle before the click, which goes to the entry's own button
        // rather than to a name.
        game.FocusSong(0);
        const StageViewSnap& foot = *StageListView::instance()->listView.back();
        StageListView::ScrollTo(foot.index);
        game.WaitForSongList();
        ControlHandle(game, foot.button->Object()).Click();
    }
};

TEST_F(SongList, TheSongAfterAnOpenOneOpensForGoodWithTheSecondVideo) {
    game.LaunchToSongList();
    game.ClickSong(1);
    EXPECT_THAT(game.WaitFor("WatchVideoButton").Text(), HasSubstr("2 left"));
    game.WaitFor("WatchVideoButton").Click();
    game.Run(3);
    EXPECT_THAT(game.WaitFor("WatchVideoButton", 0).Text(), HasSubstr("1 left"));

    // Killing the game between the two videos checks that the first one was stored: after the next
    // launch a single video is enough.
    game.Kill();
    game.LaunchToSongList();
    game.ClickSong(1);
    game.WaitFor("WatchVideoButton").Click();
    // The second video leads straight into loading the song, with no further click on the card.
    game.RunUntil([] { return GameUIManager::GameStatus() == GameStatus::LOADING; });
    EXPECT_THAT(game.Toast(), HasSubstr(game.Song(1).name));
    game.WaitForRun();
    EXPECT_EQ(game.Manager().CurTrack()->id, game.Song(1).id);
    // Read from storage rather than from the running game, to show that the unlock was saved. Rows
    // are one ahead of songs, so song 1 is row 2.
    EXPECT_EQ(StorageHelper::LoadData("UserData")->stages[2]->unlock, 1);
}

TEST_F(SongList, EveryFifthSongIsLentForAnHourForOneVideo) {
    constexpr int lent = 5;
    game.LaunchToSongList();
    game.ClickSong(lent);
    game.WaitFor("WatchVideoButton").Click();
    game.WaitForRun();
    EXPECT_EQ(game.Manager().CurTrack()->id, game.Song(lent).id);

    game.Kill();
    // After 58 minutes the song still opens without a video. The 2 minutes added below complete
    // the hour, and the same card asks for a video again.
    game.SetDate(game.Date().AddMinutes(58));
    game.LaunchToSongList();
    game.OpenSong(lent);
    game.WaitFor("LeaveButton").Click();

    game.SetDate(game.Date().AddMinutes(2));
    game.ClickSong(lent);
    game.WaitFor("WatchVideoButton", 1);
}

TEST_F(SongList, TheFootOfALongListAsksForARating) {
    game.LaunchToSongList();
    ClickTheFoot();
    game.WaitFor("OkButton").Click();
    game.Run(1);
    EXPECT_TRUE(game.Record().isRated);
}

TEST_F(SongList, TheFootOfAShortListRunsStartUpAgainButOnlyOnline) {
    constexpr int fewSongs = 11;
    game.StoreProgress([](UserData& record) {
        // One more than the number of songs, as the rows start one ahead of them: 12 tracks for 11
        // songs. The star on row 1 belongs to song 0 and is looked for again at the end.
        record.tracks.resize(fewSongs + 1);
        record.stages[1]->rank = 1;
    });
    game.network = Reachability::NotReachable;
    game.LaunchToSongList();
    ClickTheFoot();
    game.Run(1);
    EXPECT_THAT(game.Toast(), StartsWith("Oops"));
    // Without a connection the click must end in a toast, with the list still in place.
    EXPECT_TRUE(game.IsOnSongList());

    game.network = Reachability::ReachableViaLocalAreaNetwork;
    // Dates the remote content at the present moment before the second click, which is then to go
    // through the splash and come back with more than the 12 entries.
    game.services.remoteConfig.values["contentUpdateTime"] = game.Date().ToString();
    ClickTheFoot();
    game.WaitFor("Splash");
    game.WaitForSongList();
    EXPECT_GT(StageListView::instance()->listView.size(), fewSongs + 1);
    EXPECT_EQ(game.Song(0).rank, 1);
}

TEST_F(SongList, StaysOnASongThatIsLeftBeforeItsResult) {
    // Row 4 is song 3, which has to be unlocked before it can be opened without a video.
    game.StoreProgress([](UserData& record) { record.stages[4]->unlock = 1; });
    game.LaunchToSongList();
    game.OpenSong(3);
    game.WaitFor("LeaveButton").Click();
    // Gives the list time to move, so the check also catches one that returns to the song and then
    // drifts off.
    game.Run(3);
    EXPECT_EQ(StageListView::CurrentIndex(), 3);
}

TEST_F(SongList, TheNextLaunchShowsTheSongLastPlayedHoweverItWasLeft) {
    // One way of leaving the game: the function starts with the song opened and ends at the point
    // where the rig relaunches. The name only labels a failure.
    struct Way {
        const char* name;
        std::function<void(GameRig&)> leave;
    };
    const std::vector<Way> ways{
        {"before the first tap", [](GameRig&) {}},
        {"during the run", [](GameRig& game) { game.StartRun().PlayUntil(20); }},
        {"paused",
         [](GameRig& game) {
             game.StartRun().PlayUntil(20);
             game.WaitFor("PauseButton").Click();
             game.WaitFor("ResumeButton");
         }},
        {"on the offer to continue",
         [](GameRig& game) {
             // Stopping at 48 percent leads to the offer to continue, while the entries that stop
             // at 0 go to the result. The song has to play up to that point first, hence the long
             // wait.
             game.StartRun({.stopsAtPercent = 48});
             game.WaitFor("ContinueButton", 300);
         }},
        {"on the result",
         [](GameRig& game) {
             game.StartRun({.stopsAtPercent = 0});
             game.WaitFor("RestartButton");
         }},
        {"on the result, at once", [](GameRig& game) { game.Play({.stopsAtPercent = 0}); }},
        {"on a restart",
         [](GameRig& game) {
             game.Play({.stopsAtPercent = 0});
             game.WaitFor("RestartButton").Click();
             game.WaitForRun();
         }},
        {"on the list, by the back key",
         [](GameRig& game) {
             game.Play({.stopsAtPercent = 0});
             game.WaitFor("BackButton");
             game.WaitForStillness();
             game.Press(Key::Escape);
             game.WaitForSongList();
         }},
    };
    game.StoreProgress([](UserData& record) {
        // Rows 2 to 4 open songs 1 to 3, which covers both songs played below.
        for (int row = 2; row <= 4; ++row) record.stages[row]->unlock = 1;
        // Ten hours in seconds, 36000, to outlast the 16 passes of eight ways with two songs, some
        // of which play more than once.
        record.infinityLifeCountDown = 10 * 3600;
    });
    for (const Way& way : ways) {
        // Taking turns between two songs makes each pass expect a different place from the one
        // before; a list that never moved could not pass.
        for (const int song : {3, 1}) {
            game.LaunchToSongList();
            game.OpenSong(song);
            way.leave(game);
            game.Relaunch();
            game.WaitForSongList();
            game.Run(2);
            EXPECT_EQ(StageListView::CurrentIndex(), game.Card(song).index) << way.name << ", song " << song;
            game.Quit();
        }
    }
}

TEST_F(SongList, ANotificationIsHonouredThoughThePlayerGrabsTheListAsItArrives) {
    game.StoreProgress([](UserData& record) { record.lastPlayStage = 8; });
    for (const LocalNotification& notification : game.services.notifications.scheduled) {
        // Picks the notification by the end of its title; if several match, the last one becomes
        // the one that opens the game.
        if (notification.title.ends_with("unlocked")) game.services.notifications.openingIntent = notification;
    }
    game.Start();
    // Catches the moment when the list starts to move but still stands at the song last played.
    // The drag follows 0.4 later, so it falls into that movement.
    game.RunUntil([] { return StageListView::IsChanging() && StageListView::CurrentIndex() == 8; });
    game.Run(0.4);
    ControlHandle(game, game.Find("Songs")).Drag({0, 100});
    game.Run(4);
    // The song must be unlocked even though the drag broke into the list's own way there.
    EXPECT_EQ(game.Song(1).unlock, 1);
}

TEST_F(SongList, ComesBackFromTheAvatarsThoughAPopupIsOnTheMove) {
    game.LaunchToSongList();
    game.WaitFor("AvatarsButton").Click();
    game.Run(1);
    game.Press(Key::Escape);
    // Three steps leave the avatar screen still closing. The settings are then shown through the
    // manager, so no button has to be ready to click.
    game.Step(3);
    game.Manager().popupSettings->Show();
    game.WaitFor("SettingsBackButton").Click();
    game.WaitFor("AvatarsButton", 2);
}

}  // namespace
