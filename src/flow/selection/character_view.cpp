/*
 * Draws one avatar card and handles its selection. Render settles whether the avatar is open
 * before it draws, and FillData then sets the toggle from the player's choice. Selecting goes
 * through OnSelect, which records the card in the GameUIManager and only then has the list screen
 * refresh its buttons, since that screen reads the card from there.
 */
#include "flow/selection/character_view.h"

#include "base/number_format.h"
#include "data/debug_mode.h"
#include "engine/controls/image.h"
#include "engine/controls/text.h"
#include "engine/controls/toggle.h"
#include "engine/render/animator.h"
#include "flow/game_ui_manager.h"
#include "flow/selection/card_look.h"
#include "flow/selection/character_list_view.h"
#include "flow/texts.h"
#include "services/analytics/analytics_helper.h"
#include "ui/localization/ui_text_built.h"
#include "ui/root/ui_manager.h"

namespace {

constexpr const char* openIcon = "\uE785";
constexpr const char* lockIcon = "\uE1F6";
constexpr float selectedScale = 1.5f;

}  // namespace

void CharacterView::OnCreate() {
    if (!anim) anim = Object().Get<Animator>();
}

void CharacterView::FillData() {
    Render();
    // An inactive card has the number of the next active one, and must not take its place.
    const bool isChosen = Object().IsActive() && GameState::Player().currentChar == data->index;
    // Silent, so that the selection below runs once and not also through the toggle.
    characterToggle->SetOnSilently(isChosen);
    isChosen ? OnSelect() : ShowSelection();
}

void CharacterView::Render() {
    if (!IsRandom() && !IsComingSoon()) return RenderAvatar();
    // The random card is always open and the coming-soon card never, whatever was saved.
    data->isUnlocked = IsRandom();
    RenderSpecialCard(IsRandom() ? "base_Random" : "base_ComingSoon");
}

void CharacterView::RenderAvatar() {
    // Only ever opens: an avatar once open stays so even if its star price rises. Either enough
    // stars or enough paid videos will do.
    data->isUnlocked |= GameState::TotalStars() >= data->unlockFree || data->unlockCost >= data->costUnlock;
    TintCardPicture(*mainImage, data->isUnlocked);
    UITextBuilt::ShowFixed(*description, data->isUnlocked ? "" : StarProgress(data->unlockFree));
    ShowNoticeIcon(data->isUnlocked ? openIcon : lockIcon, !data->isUnlocked);
}

void CharacterView::RenderSpecialCard(const std::string& captionKey) {
    // The key is copied into the lambda, as the parameter may be gone when the caption is built
    // again.
    UITextBuilt::Show(*description, [captionKey] { return LowerCaseText(captionKey); });
    ShowNoticeIcon("", false);
}

void CharacterView::ShowNoticeIcon(const std::string& icon, bool visible) {
    if (!notice) return;
    notice->text = icon;
    notice->Object().SetActive(visible);
}

void CharacterView::OnSelect() {
    // A card that is switched off only shrinks back.
    if (characterToggle->IsOn()) {
        Choose();
        if (CharacterListView* screen = CharacterListView::instance()) screen->UpdateInfo();
    }
    ShowSelection();
}

void CharacterView::Choose() {
    // Set for locked cards too, so that a video pays for the avatar on view; currentChar changes
    // only for an open one.
    GameUIManager::Current().curCharView = *this;
    UIManager::SoundEfx(data->isUnlocked ? "sfx_eyepop" : "sfx_lock");

    int& currentChar = GameState::Player().currentChar;
    if (!data->isUnlocked || currentChar == data->index) return AnalyticsHelper::CharacterSelect(data->id, "Lock");
    currentChar = data->index;
    DebugMode::Log("Character Seclect: index: " + ToText(data->index) + " id: " + data->id);
    // Videos that fall short of the price mean that stars opened the avatar.
    AnalyticsHelper::CharacterSelect(data->id, data->unlockCost < data->costUnlock ? "Star" : "Ads");
}

void CharacterView::ShowSelection() {
    const bool isOn = characterToggle->IsOn();
    // An open avatar needs no details, except the random card, which shows its caption.
    infoGroup->SetActive(isOn && (!data->isUnlocked || IsRandom()));
    ScaleCardPicture(*mainImage, isOn, selectedScale);
}
