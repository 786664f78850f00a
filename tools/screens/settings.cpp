// The settings, what opens from them, and the diagnostic screen behind its eleven clicks.
#include "tour.h"

void VisitSettings(Tour& game) {
    game.LaunchAsReturningPlayer();
    game.Click("SettingsButton");
    // Clicked before the picture, which thus shows the switch changed from its state at launch.
    game.Click("VibrationSwitch");
    game.Shoot("settings");

    game.Click("RateButton");
    game.Shoot("rating");
    game.Click("MessageBox/CloseButton");
    game.Click("ResetButton");
    game.Shoot("reset");
    game.Click("MessageBox/CancelButton");

    game.Click("AboutButton");
    game.Shoot("about");
    // The switch clicked next is what these clicks reveal, so the count has to match the one that
    // the about screen waits for.
    for (int click = 0; click < 11; ++click) game.Click("AppIconButton");
    game.Click("DiagnosticsSwitch");
    game.Shoot("about_revealed");
    game.PressBack();
    game.Click("DiagnosticsButton");
    game.Shoot("diagnostics");
    game.Click("SurveyButton");
    game.Click("LogSwitch");
    game.Run(5);
    game.Shoot("log");
}
