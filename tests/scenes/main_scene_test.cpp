/*
 * Plays the whole game through its controls and checks the main scene around the song list: which
 * buttons and which sky belong to it, what a shared picture holds, which song can be edited, and
 * whether texts fit in every language. Tests start from a launch, wait for named controls and
 * click them, so the order of the clicks is the path a player takes through the screens.
 */
#include "base/kept_file.h"
#include "engine/render/camera.h"
#include "flow/app/file_troubles.h"
#include "flow/popups/popup_mes_box.h"
#include "flow/song_list/stage_view_snap.h"
#include "journeys/journey.h"
#include "support/text_faults.h"
#include "ui/localization/localization_helper.h"
#include "ui/messages/ui_toast.h"

namespace {

using MainScene = Journey;

TEST_F(MainScene, TheMenusAndTheNightSkyLeaveWithTheListAndReturnWithIt) {
    game.StoreProgress();
    game.LaunchToSongList();
    game.Run(1);
    const Color sky = Camera::Main()->backgroundColor;

    game.OpenSong(0);
    EXPECT_FALSE(game.IsVisible("SettingsButton") || game.IsVisible("AvatarsButton"));
    // The run ends at five percent and the result comes up, where the settings are offered again
    // but the avatars are not.
    game.Play({.stopsAtPercent = 5});
    game.WaitFor("SettingsButton");
    EXPECT_FALSE(game.IsVisible("AvatarsButton"));
    EXPECT_NE(Camera::Main()->backgroundColor, sky);

    game.WaitFor("RestartButton").Click();
    game.WaitFor("LeaveButton").Click();
    game.WaitFor("SettingsButton");
    game.WaitFor("AvatarsButton");
    // The colour is compared exactly, so it gets a second more to settle after the buttons are
    // back.
    game.Run(1);
    EXPECT_EQ(Camera::Main()->backgroundColor, sky);
}

TEST_F(MainScene, NoToastIsInTheSharedPicture) {
    game.Launch();
    game.Play({.stopsAtPercent = 5});
    // The round without a toast shows that the bare sky passes the limit; only then does the round
    // with one prove anything.
    for (const bool isToastUp : {false, true}) {
        const ControlHandle share = game.WaitFor("ShareButton");
        // Shown for five seconds, so it is still up when the button is clicked a second later.
        if (isToastUp) UIToast::ShowNotice("Hello", 5);
        game.Run(1);
        // Emptied before the click, so that the wait below ends on this round's picture and the
        // first entry is the right one.
        game.services.shareSheet.shared.clear();
        share.Click();
        game.RunUntil([this] { return !game.services.shareSheet.shared.empty(); });

        const Picture picture = Picture::DecodePng(ReadFile(game.services.shareSheet.shared[0].filePath)).value();
        const int withinTheToast = picture.Height() / 10;
        // The sky is nearly black there, and the toast nearly white.
        EXPECT_LT(picture.At(picture.Width() / 2, withinTheToast).g, 90) << "toast up: " << isToastUp;
        game.Run(2);
    }
}

TEST_F(MainScene, OnlyThePlayersOwnSongCanBeEditedFromItsCard) {
    game.LaunchToSongList();
    game.FocusSong(0);
    EXPECT_FALSE(game.IsVisible("EditSongButton"));
    // An address on the web does not make a song the player's own; only the path of a local file,
    // set below, brings up the button. The track is changed in place, and the card on show has to
    // follow.
    game.Card(0).track->urlAudio = "http://localhost/song.mp3";
    game.Run(1);
    EXPECT_FALSE(game.IsVisible("EditSongButton"));

    game.Card(0).track->urlAudio = (game.assetsFolder / "tracks/ode_to_joy.mp3").string();
    game.WaitFor("EditSongButton").Click();
    game.Run(1);
    EXPECT_TRUE(game.IsVisible("TrackEditor"));
}

TEST_F(MainScene, NoLanguageBreaksATextOfTheListOrTheSettings) {
    game.LaunchToSongList();
    game.FocusSong(4);
    for (const LocalizationCode& language : LocalizationHelper::languages()) {
        SCOPED_TRACE(language.code);
        LocalizationHelper::SetLocalized(std::string(language.code));
        game.Run(1);
        EXPECT_THAT(FindTextFaults(), testing::IsEmpty());
        game.WaitFor("SettingsButton").Click();
        game.Run(1);
        EXPECT_THAT(FindTextFaults(), testing::IsEmpty());
        // Back to the list, since the next language is checked there first.
        game.WaitFor("SettingsBackButton").Click();
    }
}

TEST_F(MainScene, TheLongestMessageFitsTheScreenAndCanBeAnsweredInEveryLanguage) {
    game.LaunchToSongList();
    // A save and settings that nothing could keep aside, each in play from its copy: the most that a launch tells.
    const auto held = [this](const char* name) {
        return KeptFile::Reading{
            .outcome = KeptFile::Outcome::RestoredInMemory, .file = game.dataFolder.Path() / name, .isHeld = true};
    };
    const KeptFile::Reading save = held("UserData.gd"), preferences = held("preferences.json");
    for (const LocalizationCode& language : LocalizationHelper::languages()) {
        SCOPED_TRACE(language.code);
        LocalizationHelper::SetLocalized(std::string(language.code));
        // Heading and report are put together after the language is set, by the functions under
        // test, so each pass measures the text in its own language.
        PopupMesBox::instance()->Show(DamageHeading(save, preferences), DamageReport(save, preferences), "", true, {},
                                      {});
        game.Run(1);
        EXPECT_THAT(FindTextFaults(), testing::IsEmpty());
        game.WaitFor("MessageBox/OkButton").Click();
        game.Run(1);
        // The box must be gone before the next language shows it again.
        EXPECT_FALSE(game.IsVisible("MessageBox"));
    }
}

}  // namespace
