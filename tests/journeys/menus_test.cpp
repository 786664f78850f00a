/*
 * Plays the game through its menus as a player would, and checks both what the screen shows and
 * what the next launch still knows. A test stores progress or sets the configuration first, since
 * start-up is what reads them, then launches, clicks, presses keys and lets time run. The results
 * are read from the controls, the manager, the record and the preferences. Relaunch in the middle
 * of a test separates what was written to storage from what was merely in memory.
 */
#include "base/files.h"
#include "data/debug_mode.h"
#include "engine/controls/button.h"
#include "engine/controls/text.h"
#include "engine/io/preferences.h"
#include "flow/song_list/stage_list_view.h"
#include "journeys/journey.h"
#include "music/music_manager.h"

namespace {

using testing::HasSubstr;
using Menus = Journey;

// Rows of the record sit one above the songs of the list: stages[1] is read back as game.Song(0),
// so these three stars belong to the first song and make up the whole of TotalStars.
void GiveStars(UserData& record) {
    record.stages[1]->rank = 3;
    record.stages[1]->perfect = 96;
}

TEST_F(Menus, ATapOnAnotherCardScrollsToItPreviewsItAndThenOffersItsUnlock) {
    game.LaunchToSongList();
    game.FocusSong(0);
    // The first tap falls on a card beside the one in focus, so it may only scroll and start the
    // preview.
    ControlHandle(game, game.Card(1).button->Object()).Click();
    game.Run(3);
    EXPECT_EQ(StageListView::CurrentIndex(), 1);
    EXPECT_TRUE(MusicManager::IsPlaying());
    EXPECT_EQ(MusicManager::Clip()->Name(), game.Song(1).id);

    // The same card is now in focus, so this second tap is the one that offers the unlock.
    game.ClickSong(1);
    game.WaitFor("WatchVideoButton");
    EXPECT_THAT(game.WaitFor("MessageBox").Text(), HasSubstr("ODE TO JOY"));
}

TEST_F(Menus, TheBackKeyClosesEachScreenAndOnTheListAsksBeforeQuitting) {
    game.LaunchToSongList();
    // The game runs before the key so that the screen opened last has time to come up, and after
    // it so that the screen has time to go.
    const auto back = [this] {
        game.Run(1);
        game.Press(Key::Escape);
        game.Run(1);
    };
    // The buttons of each way are clicked in order, and each one opens a further screen. The way
    // to "AboutButton" therefore takes two presses of the key, the first back to the settings and
    // the second back to the list.
    const std::vector<std::vector<std::string>> ways{{"SettingsButton"},
                                                     {"SettingsButton", "AboutButton"},
                                                     {"SettingsButton", "ResetButton"},
                                                     {"AvatarsButton"},
                                                     {"ThemesButton"},
                                                     {"GiftButton"},
                                                     {"AddSongButton"}};
    for (const auto& way : ways) {
        for (const std::string& control : way) game.WaitFor(control).Click();
        for (std::size_t i = 0; i < way.size(); ++i) back();
        // With no time to wait, the button must be there already, or the call throws. The last
        // button of the way names the failing case.
        EXPECT_NO_THROW(game.WaitFor("AvatarsButton", 0)) << way.back();
        EXPECT_TRUE(game.IsOnSongList()) << way.back();
    }

    // The first press brings up the question, the second takes it away without quitting, and the
    // third asks again so that it can be answered with OK.
    back();
    EXPECT_TRUE(game.IsVisible("OkButton"));
    back();
    EXPECT_FALSE(game.IsVisible("OkButton"));
    EXPECT_FALSE(game.Engine().IsQuitRequested());
    back();
    game.WaitFor("OkButton").Click();
    game.Run(1);
    EXPECT_TRUE(game.Engine().IsQuitRequested());
}

TEST_F(Menus, AChangeOfLanguageReachesLabelsAndCardsAndIsKept) {
    game.StoreProgress(GiveStars);
    game.LaunchToSongList();
    const auto texts = [this] {
        return std::pair(game.Card(0).statusTextRight->text, ControlHandle(game, game.Find("ThemesButton")).Text());
    };
    const auto english = texts();
    game.WaitFor("SettingsButton").Click();
    game.WaitFor("NextLanguageButton").Click();
    EXPECT_EQ(game.Manager().localizationText->text, "Deutsch");
    game.Press(Key::Escape);
    game.Run(1);
    const auto german = texts();
    EXPECT_NE(german.first, english.first);
    EXPECT_NE(german.second, english.second);

    // The German texts are compared again after a new start, which shows that the choice was
    // stored and is applied to both the card and the button while they are built.
    game.Relaunch();
    game.Run(1);
    EXPECT_EQ(texts(), german);
}

TEST_F(Menus, ADataResetAsksFirstAndThenBeginsAsAFirstOpen) {
    game.StoreProgress(GiveStars);
    game.LaunchToSongList();
    game.WaitFor("SettingsButton").Click();
    game.WaitFor("ResetButton").Click();
    game.WaitFor("CancelButton").Click();
    // The question is opened a second time before the stars are counted, so the 3 shows that
    // neither cancelling nor merely asking erases anything.
    game.WaitFor("ResetButton").Click();
    EXPECT_EQ(game.Manager().TotalStars(), 3);

    game.WaitFor("OkButton").Click();
    game.WaitFor("LeaveButton");
    EXPECT_EQ(game.Manager().TotalStars(), 0);
    EXPECT_FALSE(game.IsVisible("ThemesButton"));
    game.StartRun().PlayUntil(8);

    // Zero stars in memory would not prove that the stored record was cleared; a new start reads
    // it again.
    game.Relaunch();
    EXPECT_EQ(game.Manager().TotalStars(), 0);
    EXPECT_EQ(game.Song(1).unlock, 0);
    EXPECT_TRUE(DebugMode::IsOn());
}

TEST_F(Menus, QuittingAtAnyMomentOfStartUpKeepsTheProgress) {
    game.StoreProgress(GiveStars);
    // Start-up is cut off after 0, 7, 14 and so on up to 147 frames, 22 times in all, on the same
    // stored data. Harm done by one of them would last until the full launch at the end.
    for (int frames = 0; frames < 150; frames += 7) {
        game.Start();
        game.Step(frames);
        game.Quit();
    }
    game.Launch();
    EXPECT_EQ(game.Song(0).rank, 3);
    EXPECT_EQ(game.Song(0).perfect, 96);
}

TEST_F(Menus, OnlyTheFirstOpenPlaysAtOnceAndEachNewBuildCountsAsAnUpdateOnce) {
    // Offline, the remote configuration leaves the tuning to start-up.
    game.network = Reachability::NotReachable;
    // The value begins at 0, so a 1 found after the launch was put there by start-up, which
    // wasUpdate takes as the sign of an update.
    game.configure = [] { GameState::Config().levelAI = 0; };
    const auto wasUpdate = [] { return GameState::Config().levelAI == 1; };

    game.Launch();
    EXPECT_TRUE(game.IsRunReady());
    EXPECT_FALSE(wasUpdate());
    const int build = Preferences::GetInt("InstallVersion");
    const std::int64_t firstOpen = game.Record().firstTimeOpen;
    EXPECT_NEAR((game.Date() - DateTime(firstOpen)).TotalSeconds(), 0, 20);

    // The first open stores no build number, so the second launch is taken for an update.
    for (const bool isUpdate : {true, false}) {
        game.Relaunch();
        EXPECT_TRUE(game.IsOnSongList());
        EXPECT_EQ(wasUpdate(), isUpdate);
    }
    // A stored number one below the current build poses as an earlier build. Start-up must notice
    // it and write the current number back, without touching the time of the first open.
    Preferences::SetInt("BuildVersion", build - 1);
    game.Relaunch();
    EXPECT_TRUE(wasUpdate());
    EXPECT_EQ(Preferences::GetInt("BuildVersion"), build);
    EXPECT_EQ(game.Record().firstTimeOpen, firstOpen);
}

TEST_F(Menus, TheGreetingStaysReadableAndNothingBlocksTheList) {
    game.StoreProgress();
    game.Launch();
    EXPECT_THAT(game.Toast(), HasSubstr("Welcome"));
    game.WaitFor("SettingsButton", 1);
}

TEST_F(Menus, ALaunchCountsAsAnOpeningOnlyAfterSixMinutesAway) {
    game.StoreProgress();
    // The two absences lie on either side of six minutes. The count is a running total, so 1 after
    // the second launch also means that the five-minute absence added nothing.
    for (const auto& [minutesAway, openings] : {std::pair{5, 0}, {7, 1}}) {
        game.SetDate(game.Date().AddMinutes(minutesAway));
        game.Launch();
        game.Run(2);
        EXPECT_EQ(game.Record().totalOpen, openings);
        game.Quit();
    }
}

TEST_F(Menus, TheNotificationOfALockedSongOpensIt) {
    game.StoreProgress();
    // Without such a notification the loop below would set no intent and the launch would be a
    // plain one, so the test ends here.
    ASSERT_THAT(game.services.notifications.scheduled,
                testing::Contains(testing::Field(&LocalNotification::title, HasSubstr("unlocked"))));
    for (const LocalNotification& notification : game.services.notifications.scheduled) {
        if (notification.title.ends_with("unlocked")) game.services.notifications.openingIntent = notification;
    }
    game.Launch();
    game.Run(3);
    EXPECT_EQ(game.Song(1).unlock, 1);
    EXPECT_EQ(StageListView::CurrentIndex(), 1);
}

TEST_F(Menus, TheHiddenSwitchAppearsOnTheEleventhTapAndCanThenBeReached) {
    game.LaunchToSongList();
    game.WaitFor("SettingsButton").Click();
    game.WaitFor("AboutButton").Click();
    // Visibility is checked before each tap, so the switch must still be hidden after ten taps and
    // may appear only with the eleventh.
    for (int tap = 0; tap < 11; ++tap) {
        EXPECT_FALSE(game.IsVisible("DiagnosticsSwitch"));
        game.WaitFor("AppIconButton").Click();
    }
    game.WaitFor("DiagnosticsSwitch", 4).Click();
    EXPECT_TRUE(DebugMode::IsOn());
}

}  // namespace
