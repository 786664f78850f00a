/*
 * Drives the settings screen of the running game through its visible controls and then checks the
 * managers, saved state and scripted services behind them. The helpers bring the game to the
 * screen, press controls and leave time for popups and sounds. One test starts from a song that
 * has been stopped instead, because it needs something underneath the settings popup.
 */
#include "engine/scene/scene_graph.h"
#include "journeys/journey.h"
#include "music/music_manager.h"
#include "services/ads/ads_manager.h"
#include "services/device/vibration_manager.h"
#include "songs/midi_creator.h"
#include "ui/root/ui_manager.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SettingsScreen : public Journey {
protected:
    void Click(std::string_view control) { game.WaitFor(control).Click(); }

    void Open() {
        game.LaunchToSongList();
        // Waits until no toast is left before the first click on the settings button.
        game.RunUntil([] { return GameRig::Toast().empty(); });
        Click("SettingsButton");
    }

    // Whether the click was heard.
    bool ClickAndListen(std::string_view control) {
        // A sound object left by an earlier click would be found too, so time passes before the
        // new click.
        game.Run(2);
        Click(control);
        return Shared<SceneGraph>().Find("TempAudio - sfx_click") != nullptr;
    }

    void PressBack() {
        // Time passes on both sides of the key press, so popups can finish opening or closing
        // before visibility is checked.
        game.Run(1);
        game.Press(Key::Escape);
        game.Run(1);
    }
};

TEST_F(SettingsScreen, EveryChoiceTakesEffectAndOutlastsTheLaunch) {
    Open();
    EXPECT_FLOAT_EQ(MusicManager::Latency(), 0.03f);
    for (const char* control : {"MusicSwitch", "SoundsSwitch", "VibrationSwitch"}) Click(control);
    // Both drags move the latency slider to an end of its range: -0.1 on the left, then 0.3 on the
    // right, which is the value expected after the relaunch.
    game.WaitFor("LatencySlider").Drag({-230, 0});
    EXPECT_FLOAT_EQ(MusicManager::Latency(), -0.1f);
    game.WaitFor("LatencySlider").Drag({230, 0});
    game.WaitFor("QualitySlider").Drag({-230, 0});

    game.Quit();
    Open();
    EXPECT_FALSE(MusicManager::IsOn());
    EXPECT_EQ(VibrationManager::IsOn(), 0);
    EXPECT_FLOAT_EQ(MusicManager::Latency(), 0.3f);
    EXPECT_THAT(game.WaitFor("LatencySliderRow").Text(), HasSubstr("300ms"));
    EXPECT_EQ(UIManager::graphicQuality(), UIManager::Quality::Low);
    EXPECT_THAT(game.WaitFor("QualitySliderRow").Text(), HasSubstr("Low"));
    // Silence here is the check that the sounds switch stayed off.
    EXPECT_FALSE(ClickAndListen("AboutButton"));
}

TEST_F(SettingsScreen, SwitchesAndButtonsClickAndReachTheirServices) {
    Open();
    game.services.review.isReady = true;
    EXPECT_TRUE(ClickAndListen("VibrationSwitch"));
    EXPECT_TRUE(ClickAndListen("FeedbackButton"));
    EXPECT_THAT(game.openedUrls, ElementsAre(testing::StartsWith("mailto:")));

    Click("RateButton");
    Click("RateButton4");
    game.Run(1);
    // The launch count adds up over both ratings, so 0 after button 4 and 1 after button 5 show
    // that just the higher rating opened the prompt.
    EXPECT_EQ(game.services.review.launches, 0);
    Click("RateButton");
    Click("RateButton5");
    game.Run(1);
    EXPECT_EQ(game.services.review.launches, 1);
}

TEST_F(SettingsScreen, TheBackKeyClosesTheFrontMostPopupFirst) {
    game.Launch();
    game.Play({.stopsAtPercent = 5});
    Click("SettingsButton");
    Click("AboutButton");
    PressBack();
    EXPECT_FALSE(game.IsVisible("CloseAboutButton"));
    EXPECT_TRUE(game.IsVisible("AboutButton"));
    PressBack();
    EXPECT_FALSE(game.IsVisible("AboutButton"));
    EXPECT_TRUE(game.IsVisible("RestartButton"));
}

TEST_F(SettingsScreen, TheDiagnosticToolsComeAndGoWithTheirSwitch) {
    Open();
    Click("AboutButton");
    for (int click = 0; click < 11; ++click) Click("AppIconButton");
    EXPECT_FALSE(game.IsVisible("DiagnosticsButton"));
    Click("DiagnosticsSwitch");
    PressBack();
    EXPECT_TRUE(MidiCreator::IsDebugMode());

    Click("DiagnosticsButton");
    // Copied before the clicks, since one of them replaces the group in the record.
    const std::string group = game.Record().ABtesting;
    for (const char* control : {"AdvertDebugSwitch", "TestRewardedButton", "TestGroupButton", "LockSongsSwitch",
                                "PraiseSwitch", "AutoPlaySwitch", "LogSwitch", "SendLogButton"}) {
        Click(control);
        game.Run(1);
    }
    EXPECT_TRUE(AdsManager::instance()->isDebugMode);
    EXPECT_THAT(game.services.ads.shown, ElementsAre(AdType::VideoReward));
    EXPECT_NE(game.Record().ABtesting, group);
    EXPECT_EQ(game.Song(9).unlock, 1);
    EXPECT_FALSE(game.Run().isShowToastPerfect);
    EXPECT_TRUE(game.Run().isAutoPlay);
    EXPECT_THAT(game.openedUrls, ElementsAre(HasSubstr("LOG")));
    EXPECT_THAT(game.WaitFor("LogPanel").Text(), HasSubstr("testing mode"));

    PressBack();
    Click("AboutButton");
    Click("DiagnosticsSwitch");
    EXPECT_FALSE(MidiCreator::IsDebugMode());
    EXPECT_FALSE(game.IsVisible("DiagnosticsButton"));
    // The log switch was left on, so turning diagnostics off has to remove the panel as well.
    EXPECT_FALSE(game.IsVisible("LogPanel"));
}

}  // namespace
