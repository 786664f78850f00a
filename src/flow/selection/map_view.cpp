/*
 * Draws one theme card and plays its selection sound; choosing the theme is left to MapListView.
 */
#include "flow/selection/map_view.h"

#include "data/game_state.h"
#include "engine/controls/text.h"
#include "engine/controls/toggle.h"
#include "engine/render/animator.h"
#include "flow/selection/card_look.h"
#include "flow/texts.h"
#include "ui/localization/ui_text_built.h"
#include "ui/root/ui_manager.h"

void MapView::OnCreate() {
    if (!amin) amin = Object().Get<Animator>();
}

void MapView::FillData() {
    // Worked out afresh each time, so a theme locks again if the stars drop below its price. A
    // card without an id stays locked.
    data.isUnlocked = !data.id.empty() && GameState::TotalStars() >= data.valueToUnlock;
    TintCardPicture(*mainImage, data.isUnlocked);
    infoGroup->SetActive(!data.isUnlocked);
    if (data.id.empty()) {
        UITextBuilt::Show(*description, [] { return LowerCaseText("base_ComingSoon"); });
    } else {
        UITextBuilt::ShowFixed(*description, data.isUnlocked ? "" : StarProgress(data.valueToUnlock));
    }
}

void MapView::OnSelect() {
    // The card being switched off stays silent, so a change of selection sounds once.
    if (mapToggle->IsOn()) UIManager::SoundEfx(data.isUnlocked ? "sfx_eyepop" : "sfx_lock");
}
