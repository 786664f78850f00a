// Pausing, resuming and leaving the play screen.
#include "flow/game_ui_manager.h"
#include "flow/song_list/stage_list_view.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/road/map_regenaration.h"
#include "music/music_manager.h"
#include "ui/messages/ui_toast.h"

namespace {

PlayerController& Player() {
    return *Ref(PlayerController::instance());
}

void ScrollToWhereThePlayerIs() {
    // Taking the number also clears it, so a newly unlocked song is scrolled to once; after that
    // the list returns to the last played stage.
    const int newSong = std::exchange(GameState::Get().newTrackUnlock, 0);
    if (newSong > 0) return StageListView::ScrollTo(newSong, [] { StageListView::instance()->FillData(); });
    StageListView::ScrollTo(GameState::Player().lastPlayStage);
    MusicManager::Play(0, true);
}

}  // namespace

void GameUIManager::GamePause() {
    PlayerController& player = Player();
    // In the middle of a start or a jump the pause is only noted in `waitForPause`, and nothing on
    // screen changes yet.
    if (player.IsStarting() || (player.isStart && player.IsInTheAir())) {
        player.waitForPause = true;
        return;
    }
    if (player.isStart) {
        ShowPauseControls(true);
        touchPanel->SetActive(false);
        player.Pause();
    }
    // Shown before a run has started too, when there is nothing to pause.
    menuTop->Show();
}

void GameUIManager::GameResume() {
    ShowPauseControls(false);
    touchPanel->SetActive(true);
    // Drops a pause that was noted but not yet carried out, so it cannot strike after the player
    // resumes.
    Player().waitForPause = false;
    if (Player().isStart && Player().isPause) Player().Resume();
    // The play canvas waits until the menu is hidden, and stays away if the play content is
    // switched off by then.
    menuTop->Hide([this] {
        if (gameContent->IsActive()) gamePlayCanvas->Show();
    });
}

void GameUIManager::ShowPauseControls(bool isPaused) {
    pauseGroup->SetActive(!isPaused);
    resumeGroup->SetActive(isPaused);
}

void GameUIManager::ClearPlayScreen() {
    Ref(MapRegenaration::instance())->ResetMap();
    touchPanel->SetActive(false);
    gameContent->SetActive(false);
    ShowPauseControls(false);
    gamePlayCanvas->Hide();
    menuInGame->Hide();
}

void GameUIManager::NextToPlay(TrackPtr track, StagePtr stage, StageViewSnap* stageView) {
    // The old run's map and menus go before the next stage is loaded.
    ClearPlayScreen();
    LoadStage(std::move(track), std::move(stage), stageView);
}

void GameUIManager::BackFromGamePlay() {
    UIToast::Hide(true);
    // The list comes back to this song even when it is left before any result.
    if (CurStage()) UserData().lastPlayStage = CurStage()->index;
    SaveUserData();
    ClearPlayScreen();
    stagesCanvas->Show(false, {}, [this] {
        // A preparation may have begun before this runs; scrolling could then start the list's
        // music over it.
        if (isPreparing) return;
        if (curStageView) curStageView->FillData(CurStage(), CurTrack());
        ScrollToWhereThePlayerIs();
    });
}
