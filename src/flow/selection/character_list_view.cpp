/*
 * Runs the avatar screen: it ties each card to the player's saved record, prices the cards in
 * stars and takes video payments. FillData does this in a fixed order, because a card needs its
 * record, price and number before it can render and open itself. The selected card is kept in the
 * GameUIManager as curCharView, which the cards set and which UpdateInfo and the payments read.
 * The avatar to play with is currentChar, where -1 means random.
 */
#include "flow/selection/character_list_view.h"

#include <algorithm>

#include "base/counting.h"
#include "base/number_format.h"
#include "engine/controls/text.h"
#include "engine/controls/toggle.h"
#include "engine/random.h"
#include "flow/game_ui_manager.h"
#include "flow/notices.h"
#include "flow/selection/card_look.h"
#include "flow/texts.h"
#include "ui/localization/ui_text_built.h"

namespace {

constexpr int fewestToSuggest = 3;

// The list must not be empty; both callers check that first.
template <class T>
const T& AnyOf(const std::vector<T>& items) {
    return items[Random::Int(0, static_cast<int>(items.size()))];
}

bool IsForSale(const CharacterView& card) {
    return card.Object().IsActive() && !card.data->isUnlocked && !card.IsComingSoon();
}

bool IsWorthSuggesting(const Ref<CharacterView>& card) {
    return card->data->index > 0 && IsForSale(*card);
}

int RandomOpenAvatar() {
    std::vector<int> open;
    for (const CharacterDataPtr& record : GameState::Player().chars) {
        // The random card has a record as well, always open but numbered -1, and must not be
        // drawn.
        if (record->index >= 0 && record->isUnlocked) open.push_back(record->index);
    }
    if (!open.empty()) return AnyOf(open);
    Console::Error("CharaterIndex: no avatar is open");
    return 0;
}

}  // namespace

void CharacterListView::OnCreate() {
    BecomeInstance();
    ReOderView();
    for (const auto& card : characterViewList) {
        if (!card->Object().IsActive() || !card->player) continue;
        // CharaterIndex uses an avatar's number as a position in this list, so the active avatar
        // cards need their templates in the same order. trailList skips cards without a trail, so
        // its positions may differ.
        playerList.push_back(card->player);
        if (card->playerTrail) trailList.push_back(card->playerTrail);
    }
}

void CharacterListView::ReOderView() {
    int position = 0;
    for (const auto& card : characterViewList) card->Object().SetSiblingIndex(position++);
}

// A card without a saved record starts a new one, since what it holds may be the record from before a data reset.
void CharacterListView::TakeRecords() {
    std::vector<CharacterDataPtr>& saved = GameState::Player().chars;
    for (const auto& card : characterViewList) {
        const auto record = std::ranges::find(saved, card->data->id, &CharacterData::id);
        const CharacterData fresh{.id = card->data->id, .costUnlock = card->data->costUnlock};
        // Card and player share one record, so whatever the card changes is saved with the player.
        // A record that is found keeps its own costUnlock over the scene's.
        card->data = record != saved.end() ? *record : saved.emplace_back(std::make_shared<CharacterData>(fresh));
    }
}

void CharacterListView::FillData() {
    TakeRecords();
    int& currentChar = GameState::Player().currentChar;
    // With 6 avatars, 9 becomes 0 and -4 becomes -1. The signed size matters: against an unsigned
    // one, -1 would count as huge.
    currentChar = currentChar < std::ssize(playerList) ? std::max(currentChar, -1) : 0;

    int index = 0;
    int sum = 0;
    for (const auto& card : characterViewList) {
        // Here sum + index is 1 + 2 + … + index. At a discount of 0.61, cards 0 to 4 cost 0, 0, 1,
        // 3 and 6 stars, rounded down.
        card->data->unlockFree = static_cast<int>(discount * static_cast<float>(sum + index));
        card->data->index = index - 1;
        card->Object().SetSiblingIndex(index);
        card->FillData();
        // An inactive card uses up no number, so the next card gets the same number and price.
        if (card->Object().IsActive()) sum += index++;
    }
    // The cards have just opened whatever the stars can buy, so this finds nothing new and turns
    // the badge off.
    CheckNewUnlock(0);
    UpdateInfo();
}

CharacterView* CharacterListView::CheckNewUnlock(int starsOff) {
    CharacterListView* screen = instance();
    if (!screen) return nullptr;
    CharacterView* found = nullptr;
    for (const auto& card : screen->characterViewList) {
        // With 4 stars and starsOff 2, a card priced at 6 is found. Later matches replace earlier
        // ones.
        if (IsForSale(*card) && card->data->unlockFree <= GameState::TotalStars() + starsOff) found = card.Get();
    }
    if (screen->notice) screen->notice->SetActive(found != nullptr);
    return found;
}

int CharacterListView::CharaterIndex() {
    const int choice = GameState::Player().currentChar;
    const int count = instance() ? static_cast<int>(instance()->playerList.size()) : 0;
    // Without a screen the count is 0 and the result 0; std::clamp would not allow an upper bound
    // of -1. A random choice is drawn anew on each call.
    return std::max(0, std::min(choice >= 0 ? choice : RandomOpenAvatar(), count - 1));
}

void CharacterListView::UpdateInfo() {
    const auto card = GameUIManager::Current().curCharView;
    if (!card) return;
    const CharacterData& avatar = *card->data;
    infoGroup->SetActive(IsForSale(*card));
    playGroup->SetActive(!IsForSale(*card));
    if (avatar.isUnlocked) return;
    // The number is captured by value, so the caption does not depend on the record later. With 5
    // videos asked and 2 watched, it says 3.
    UITextBuilt::Show(*infoVideo, [left = std::int64_t{avatar.costUnlock} - avatar.unlockCost] {
        return Localized("WatchVideo") + " " + ToText(left) + " " + LowerCaseText("left");
    });
}

bool CharacterListView::CanSuggest() const {
    return std::ranges::count_if(characterViewList, IsWorthSuggesting) >= fewestToSuggest;
}

void CharacterListView::SuggestChar() {
    if (!CanSuggest()) return;
    std::vector<Ref<CharacterView>> locked;
    std::ranges::copy_if(characterViewList, std::back_inserter(locked), IsWorthSuggesting);

    CharacterView& card = *AnyOf(locked);
    if (card.notice) {
        suggestTransform = card.notice->Object();
        suggestTransform->SetActive(true);
    }
    // A toggle that is already on has no change to report, so its card is selected directly.
    card.characterToggle->IsOn() ? card.OnSelect() : card.characterToggle->SetOn(true);
}

void CharacterListView::ShowAdsToUnlockCharacter(int value) {
    const auto card = GameUIManager::Current().curCharView;
    RequestRewardedVideo(*this, "OnUnlockChar_List", card ? card->data->id : "unknown", [this, value] {
        // Paid before saving, so that the save includes the payment.
        OnPay(value);
        GameUIManager::SaveUserData();
        ShowThanksForWatching();
    });
}

void CharacterListView::OnPay(int value) {
    Ref<CharacterView>& card = GameUIManager::Current().curCharView;
    if (!card) card = characterViewList.front();
    CharacterData& avatar = *card->data;
    // Stops at the largest int instead of wrapping to a negative payment.
    avatar.unlockCost = SaturatingAdd(avatar.unlockCost, value);
    if (avatar.unlockCost < avatar.costUnlock) return UpdateInfo();

    // The player has just paid for this avatar, so it is the one to play with.
    avatar.isUnlocked = true;
    card->Render();
    // Works only after isUnlocked is set, since Choose does not make a locked avatar the player's
    // choice.
    card->OnSelect();
}

void CharacterListView::Show() {
    FillData();
    GameUIManager::Current().ShowMain(false);
    anim->Show();
}

void CharacterListView::Play() {
    anim->Hide([] { GameUIManager::LoadStage(); });
}

void CharacterListView::Hide() {
    anim->Hide([] { GameUIManager::Current().ShowMain(true); });
}
