// A run in every theme, each with another avatar and song, as it nears a jump.
#include "scenes/play/map_themes.h"
#include "tour.h"

namespace {

constexpr int streakWorthShowing = 12;

void OpenEverything(UserData& record) {
    for (const StagePtr& row : record.stages) row->rank = row->id.empty() ? 0 : 3;
}

// Just after a tap, so that its ring is still spreading.
bool IsPicturesque(const PlayerController& run) {
    const float sinceTap = run.elapsedTime - run.currAction.atTime;
    return run.nextAction && run.nextAction->isJump && !run.IsInTheAir() && sinceTap > 0.25f &&
           run.currentPerfectRank >= streakWorthShowing;
}

}  // namespace

void VisitRuns(Tour& game) {
    game.StoreProgress(OpenEverything);
    game.LaunchToSongList();
    int place = 0;
    for (const MapTheme& theme : MapThemes()) {
        game.FocusSong(place);
        game.Record().currentChar = 2 * place++;
        game.Click("ThemesButton");
        game.Click("Theme " + theme.id);
        game.Click("ThemePlayButton");
        game.StartRun();
        game.RunUntil([] { return IsPicturesque(Tour::Run()); }, 90, "a jump");
        game.ShootNow("run_" + theme.id);
        game.Click("PauseButton");
        game.Click("LeavePausedButton");
    }
}
