/*
 * Passes the requests of a run on to the current GameUIManager, the loading bar, the character
 * list and the life counter. Nothing is cached, so each call reaches the screens that are current
 * at that moment.
 */
#include "flow/play/screens_play_host.h"

#include "flow/game_ui_manager.h"
#include "flow/play/ui_load_game.h"
#include "flow/popups/popup_game_over.h"
#include "flow/progress/life_countdown_helper.h"
#include "flow/selection/character_list_view.h"

void ScreensPlayHost::AdvanceLoadingBar() {
    UILoadGame::Process(UILoadGame::creep);
}

std::vector<Template> ScreensPlayHost::AvatarTemplates() const {
    return GameUIManager::Current().popupCharacter->playerList;
}

std::vector<Template> ScreensPlayHost::TrailTemplates() const {
    return GameUIManager::Current().popupCharacter->trailList;
}

int ScreensPlayHost::SelectedAvatar() const {
    return CharacterListView::CharaterIndex();
}

void ScreensPlayHost::SetTouchPanelActive(bool active) {
    GameUIManager::Current().touchPanel->SetActive(active);
}

void ScreensPlayHost::ShowInGameMenu() {
    GameUIManager::Current().menuTop->Hide();
    GameUIManager::Current().menuInGame->Show();
}

// Points to the canvas's own object, so it is good only as long as that canvas exists.
SceneObject* ScreensPlayHost::PlayCanvas() const {
    return &GameUIManager::Current().gamePlayCanvas->Object();
}

void ScreensPlayHost::ReduceLife() {
    LifeCountdownHelper::ReduceLife();
}

void ScreensPlayHost::GamePause() {
    GameUIManager::Current().GamePause();
}

// The popup takes separate numbers, so their order here must match its parameters.
void ScreensPlayHost::ShowGameOver(const RunResult& result) {
    GameUIManager::Current().popupGameOver->Show(result.score, result.perfectPercent, result.stars,
                                                 result.progressPercent, result.musicSeconds);
}
