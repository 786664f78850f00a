// What goes wrong in the hands of a hasty or careless player; the random player found each of these first.
#include "engine/screen.h"
#include "journeys/journey.h"

namespace {

class Mishaps : public Journey {
protected:
    void ClickAt(Vec2 point) {
        game.PointerDown(point);
        game.PointerUp(point);
        game.Step();
    }
};

TEST_F(Mishaps, AMenuOnItsWayOutOpensNothingOverTheRun) {
    game.Launch();
    game.StartRun().PlayUntil(3);
    game.WaitFor("PauseButton").Click();
    game.Run(1);
    const Vec2 settings = game.WaitFor("SettingsButton").Center();
    game.WaitFor("ResumeButton").Click();
    ClickAt(settings);
    game.Run(1);
    EXPECT_FALSE(game.IsVisible("Settings"));
}

TEST_F(Mishaps, APressBesideThePictureStartsARunOnlyWhenNothingCoversIt) {
    const Vec2 margin{Screen::canvasWidth, 0};
    game.Launch();
    Screen::Resize(1920, 1080);
    game.Manager().popupSettings->Show();
    game.Run(1);
    ClickAt(margin);
    game.Run(1);
    EXPECT_FALSE(game.Run().isStart);

    game.WaitFor("SettingsBackButton").Click();
    game.Run(1);
    ClickAt(margin);
    game.Run(1);
    EXPECT_TRUE(game.Run().isStart);
}

}  // namespace
