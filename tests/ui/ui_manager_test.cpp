/*
 * Starts a headless game with a `UIManager` in its scene and checks what the manager plays,
 * estimates, stores and reports. The tests build extra controls through the launch action, call
 * the manager, let game time pass, and read the outcome from the scene, the log or the shared
 * settings. Where a choice has to be remembered, the game is killed and launched again with new
 * controls.
 */
#include "engine/controls/slider.h"
#include "engine/controls/text.h"
#include "engine/frame_time.h"
#include "engine/io/preferences.h"
#include "engine/quality_settings.h"
#include "engine/screen.h"
#include "ui/ui_fixture.h"

namespace {

class UiRoot : public UiFixture {
protected:
    // Returns an action instead of building at once, because `root` and `canvas` exist only inside
    // a launch. The same action serves `Relaunch`, which needs a new slider and text.
    Action WithQualityControls() {
        return [this] {
            auto& slider = Box("Quality").Add<Slider>();
            slider.maxValue = 3;
            slider.wholeNumbers = true;
            slider.onValueChanged.Subscribe([this](float) { root->GraphicChanged(); });
            root->graphicSlider = slider;
            root->graphicText = Box("QualityName").Add<Text>();
        };
    }

    // Both are in megabytes. Call it before `Launch` when the estimate made at the start matters.
    void SetMemory(int system, int graphics) {
        host.device.systemMemoryMegabytes = system;
        host.device.graphicsMemoryMegabytes = graphics;
    }
};

TEST_F(UiRoot, SoundsOverlapAreHeardAndCleanUpAfterThemselves) {
    Launch([this] { root->defaultSoundName = "sfx_error"; });
    host.soundCard.StartCapture();
    UIManager::SoundEfx("sfx_error");
    UIManager::SoundEfx("");
    UIManager::SoundEfx("nothing");
    host.Step(5);
    EXPECT_EQ(Playing("sfx_error"), 2);
    EXPECT_TRUE(host.HasLogged("There is no sound file with the name [nothing]"));

    // Long enough for both sounds to end and their scene objects to go. The peak proves that they
    // were really heard, since a count of zero alone would also fit silence.
    host.Run(5);
    EXPECT_GT(host.soundCard.Peak(0, host.Now()), 0.05);
    EXPECT_EQ(Playing("sfx_error"), 0);

    UIManager::LoadAllSounds("Nowhere");
    EXPECT_TRUE(host.HasLogged("[LoadAllSounds] Nowhere is not correct!?"));
}

TEST_F(UiRoot, TheSoundSwitchIsRemembered) {
    Launch();
    root->soundToggle->SetOn(false);
    root->ToggleSound();

    // The new switch is turned on before the first frame, so the silence must come from the stored
    // choice.
    Relaunch([this] { root->soundToggle->SetOn(true); });
    UIManager::SoundEfx("sfx_error");
    EXPECT_EQ(Playing("sfx_error"), 0);
}

TEST_F(UiRoot, TheQualityEstimateFollowsTheMemoryThatIsKnown) {
    Launch();
    // System memory, graphics memory, expected quality. Both amounts must reach a step: 8192 with
    // 767 gives only 2, as 767 falls just short of 768. Graphics memory of 0 counts as unknown and
    // leaves the decision to the system memory.
    const std::array<int, 3> cases[] = {{3072, 1024, 6}, {3071, 1024, 4}, {2048, 768, 4},
                                        {8192, 767, 2},  {1024, 512, 2},  {1000, 512, 0},
                                        {8192, 256, 0},  {8192, 0, 6},    {2048, 0, 4}};
    for (const auto [system, graphics, quality] : cases) {
        SetMemory(system, graphics);
        EXPECT_EQ(UIManager::QualityCheck(), quality) << system << " MB and " << graphics << " MB";
    }
    EXPECT_FALSE(Preferences::Has("graphicQuality"));
}

TEST_F(UiRoot, QualityStartsAtTheEstimateAndThenFollowsThePlayer) {
    SetMemory(2048, 768);
    Launch(WithQualityControls());
    EXPECT_EQ(UIManager::graphicQualityInt(), 4);
    EXPECT_EQ(root->graphicText->text, "High");

    // With the same memory the estimate would be 4 again, so Low after the relaunch can only be
    // the player's choice.
    root->graphicSlider->SetValue(0);
    Relaunch(WithQualityControls());
    EXPECT_EQ(UIManager::graphicQuality(), UIManager::Quality::Low);
    EXPECT_EQ(Shared<QualitySettings>().resolutionScale, 0.95f);

    LocalizationHelper::SetLocalized("de-DE");
    EXPECT_EQ(root->graphicText->text, "Niedrig");
}

TEST_F(UiRoot, ReportsOnceThatTheScreenHasChanged) {
    Launch();
    root->onSizeChanged.Subscribe(Note("changed"));
    host.Run(0.2);
    Screen::Resize(540, 1100);
    host.Run(0.2);
    EXPECT_EQ(notes.size(), 1u);
    EXPECT_EQ(UIManager::uiScreenRect()->size, Vec2(540, 1100));
}

TEST_F(UiRoot, PausesToTheFormerTimeScaleAndOpensLinks) {
    Launch();
    // Half speed tells a restored scale from a plain return to 1.
    Time::SetScale(0.5f);
    UIManager::TogglePause();
    EXPECT_EQ(Time::Scale(), 0);
    UIManager::TogglePause();
    EXPECT_EQ(Time::Scale(), 0.5f);

    for (const char* url : {"", "kite.example", "https://kite.example"}) UIManager::OpenURL(url);
    EXPECT_THAT(host.openedUrls, testing::ElementsAre("http://kite.example", "https://kite.example"));
}

}  // namespace
