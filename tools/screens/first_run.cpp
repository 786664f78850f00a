// From the splash through a fall and a finished song to the next one.
#include "flow/play/ui_load_game.h"
#include "tour.h"

void VisitFirstRun(Tour& game) {
    game.Start();
    game.Step(8);
    game.ShootNow("splash_scene");
    game.Shoot("splash");
    game.WaitForRun();
    game.Shoot("ready");

    game.Play({.stopsAtPercent = 5});
    game.WaitFor("RestartButton");
    game.Shoot("result_no_star");
    game.Click("RestartButton");

    // The player is kept, since the run is halted partway for the pictures and then carried on
    // after the pause by the same plan.
    SimulatedPlayer& player = game.StartRun({.stopsAtPercent = 45});
    player.PlayUntil(38);
    // Shoot would let the run go on for another 0.8 seconds first.
    game.ShootNow("run");
    game.Click("PauseButton");
    game.WaitFor("ResumeButton");
    game.Shoot("paused");
    game.Click("ResumeButton");
    player.PlayToTheEnd();
    game.WaitFor("NoThanksButton");
    game.Shoot("continue");
    game.Click("ContinueButton");

    game.Play();
    game.WaitFor("SuggestionButton");
    game.Shoot("result");
    game.Click("GameOver/BackButton");
    game.FocusSong(1);
    game.Shoot("song_list_early");

    game.ClickSong(1);
    game.RunUntil([] { return UILoadGame::CurrentProcess() > 0.7f; });
    // Taken at once, as the loading may be over by the time that Shoot has settled.
    game.ShootNow("loading");
}
