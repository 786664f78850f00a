// The menus around the song list: showing them, their pulse on the beat, the language, the rating and the editor.
#include <cmath>

#include "engine/controls/text.h"
#include "engine/render/animator.h"
#include "flow/editor/ui_stage_edit.h"
#include "flow/game_ui_manager.h"
#include "flow/gift/gift_helper.h"
#include "flow/notices.h"
#include "flow/popups/popup_game_over.h"
#include "flow/popups/popup_mes_box.h"
#include "flow/pulse.h"
#include "flow/selection/character_list_view.h"
#include "flow/selection/map_list_view.h"
#include "flow/song_list/stage_list_view.h"
#include "flow/texts.h"
#include "gameplay/feedback/bg_color_helper.h"
#include "ui/localization/localization_helper.h"
#include "ui/root/ui_manager.h"

namespace {

// A null component counts as off screen, so callers can pass an instance or reference that may not
// exist yet.
bool IsOnScreen(const Component* component) {
    return component && component->Object().IsActiveInScene();
}

// The check covers a null animator too, so it must stay ahead of the dereference.
void Trigger(const Ref<Animator>& animator, std::string_view trigger) {
    if (IsOnScreen(animator.Get())) animator->SetTrigger(trigger);
}

}  // namespace

void GameUIManager::ShowMain(bool show) {
    if (!show) {
        stagesCanvas->Hide();
        menuTop->Hide();
    } else {
        // A scroll that has ended while the list was out of sight has started no preview.
        stagesCanvas->Show(false, {}, [] { StageListView::instance()->GetCurrentStage(); });
        menuTop->Show();
    }
}

void GameUIManager::ApplicationQuitShow() {
    popupMesBox->Show(Localized("ExitGame"), Localized("ThankYouForPlayingOurGame"), "", false,
                      UIManager::ApplicationQuit, {});
}

// A count that reaches TotalStars() goes straight to the thanks. Were the total 30, 30 would do so
// and 29 would open the rating box, which is handed both RateTheGame and ShowThanks.
void GameUIManager::RateMe(int count) {
    if (count >= TotalStars()) return ShowThanks();
    popupMesBox->RateMe(RateTheGame, ShowThanks);
}

void GameUIManager::NextLanguage(int next) {
    LocalizationHelper::NextLanguage(next);
}

// A status of false leaves list and label alone. During start-up the list may not exist yet, so
// each part is updated only if it is there.
void GameUIManager::OnSetLocalized(bool status) {
    if (!status) return;
    if (StageListView* list = StageListView::instance()) list->FillData();
    const LocalizationCode* language = LocalizationHelper::Current();
    if (localizationText && language) localizationText->text = language->name;
}

// Track and stage are picked before LeavePlay, so the editor gets those current at the call,
// whatever leaving play does to the selection. With createNew both are blank and are not added to
// the record here.
void GameUIManager::EditStage(bool createNew) {
    const TrackPtr track = createNew ? std::make_shared<Track>() : CurTrack();
    const StagePtr stage = createNew ? std::make_shared<Stage>() : CurStage();
    // An edit renumbers the songs, which must not happen under a road.
    if (gameContent->IsActive()) LeavePlay();
    UIStageEdit::Show(track, stage);
}

void GameUIManager::LeavePlay() {
    popupGameOver->anim->Hide();
    BackFromGamePlay();
}

// Called on each beat. Particles are emitted whatever is showing, while the card, map and
// character pulse only when their own panel is on screen.
void GameUIManager::RhythmHelper_OnRhythmHandle(float data) {
    constexpr int fewestParticles = 8;
    constexpr float cardSwell = 1.05f;
    constexpr float suggestionSwell = 1.2f;

    // The fraction is dropped before the multiplication: data 2.7 at quality 2 gives 2 * 2 + 8 =
    // 12 particles. Data from 0 up to 1 gives the bare 8.
    BGColorHelper::EmitParticle(static_cast<int>(std::floor(data)) * UIManager::graphicQualityInt() + fewestParticles);
    if (IsOnScreen(StageListView::instance()) && IsOnScreen(curStageView.Get()) && curStageView->scaleOnBeat) {
        PulseOnBeat(*curStageView->scaleOnBeat, cardSwell);
    }
    // An open popup may have no current view, so both are checked before the animator is reached.
    if (IsOnScreen(popupMap.Get()) && curMapView) Trigger(curMapView->amin, "Highlighted");
    if (IsOnScreen(popupCharacter.Get())) {
        if (curCharView) Trigger(curCharView->anim, "Pressed");
        if (popupCharacter->suggestTransform) PulseOnBeat(*popupCharacter->suggestTransform, suggestionSwell);
    }
    // Gifts are handed the same factor as the song card.
    GiftHelper::OnBeat(cardSwell);
}
