/*
 * Feeds progress to the loading overlay through its static calls and reads it back as a number and
 * as the text of two labels. The fixture builds the overlay inside the launch callback, so both
 * labels are attached before the first step.
 */
#include <gtest/gtest.h>

#include "engine/controls/text.h"
#include "flow/play/ui_load_game.h"
#include "support/headless_host.h"

namespace {

class LoadingBar : public testing::Test {
protected:
    LoadingBar() {
        host.Launch([this] {
            SceneObject& object = SceneObject::Create("Overlay");
            overlay = object.Add<UILoadGame>();
            overlay->percentLabel = object.AddChild("Percent").Add<Text>();
            overlay->statusLabel = object.AddChild("Status").Add<Text>();
        });
        host.Step();
    }

    static void Creep(int steps) {
        for (int step = 0; step < steps; ++step) UILoadGame::Process(UILoadGame::creep, 1, "creeping");
    }

    HeadlessHost host;
    Ref<UILoadGame> overlay;
};

TEST_F(LoadingBar, ADownloadCountsFromTheLastCreepAndTheLabelNeverReachesAHundred) {
    // One creep is 0.025, so 12 make 0.3. Both downloads count from there: 0.3 + 0.5 * 0.74 =
    // 0.67, with nothing kept from the earlier 0.25.
    Creep(12);
    UILoadGame::Process(0.25f, 0.74f, "downloading");
    UILoadGame::Process(0.5f, 0.74f, "downloading");
    EXPECT_NEAR(UILoadGame::CurrentProcess(), 0.67, 1e-5);
    EXPECT_EQ(overlay->statusLabel->text, "downloading");

    Creep(20);
    EXPECT_GT(UILoadGame::CurrentProcess(), 1);
    EXPECT_EQ(overlay->percentLabel->text, "99%");

    UILoadGame::ResetView();
    // One creep is 2.5 percent, shown as 2%.
    Creep(1);
    EXPECT_EQ(overlay->percentLabel->text, "2%");
}

TEST_F(LoadingBar, RunsBackEverMoreSlowlyAndAnswersOnceItIsEmpty) {
    Creep(30);
    std::optional<float> atTheAnswer;
    // The first cut happens inside StartTask, before any frame: 30 creeps make 0.75, and a step
    // keeps nine tenths, so 0.675 and then 0.6075. Such cuts alone would never reach 0, yet the
    // answer has to find the bar there or below.
    overlay->StartTask(UILoadGame::DoRollBack([&] { atTheAnswer = UILoadGame::CurrentProcess(); }, true, "why"));
    EXPECT_NEAR(UILoadGame::CurrentProcess(), 0.675, 1e-5);
    EXPECT_EQ(overlay->statusLabel->text, "why");
    host.Step();
    EXPECT_NEAR(UILoadGame::CurrentProcess(), 0.6075, 1e-5);

    host.RunUntil([&] { return atTheAnswer.has_value(); }, 1);
    EXPECT_LE(*atTheAnswer, 0);
}

}  // namespace
