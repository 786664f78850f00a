/*
 * Runs the theme screen, where a card's place in mapViewList is the number saved as currentMap.
 * FillData refreshes the cards first, since the selection, the caption and the badge all depend on
 * which themes are open. The badge compares the open themes with a count kept in the preferences,
 * so news of a theme outlasts a restart. A locked theme can be selected and looked at without
 * becoming the player's choice.
 */
#include "flow/selection/map_list_view.h"

#include <algorithm>

#include "engine/controls/text.h"
#include "engine/controls/toggle.h"
#include "engine/io/preferences.h"
#include "flow/game_ui_manager.h"
#include "flow/selection/card_look.h"
#include "flow/texts.h"
#include "services/analytics/analytics_helper.h"
#include "ui/localization/ui_text_built.h"

namespace {

constexpr const char* mapsUnlockKey = "mapsUnlock";
constexpr float selectedScale = 1.2f;

// With 4 stars, a locked theme that costs 9 adds a smaller second line containing "4/9*". A card
// without an id has no price to show.
std::string PlayCaption(const MapData& theme) {
    std::string caption = Localized("LetsPlay");
    if (theme.isUnlocked || theme.id.empty()) return caption;
    return caption + "\n<size=14>" + Localized("Collect") + " <color=#FFCC00>" + StarProgress(theme.valueToUnlock) +
           "</color> " + LowerCaseText("toUnlockIt") + "</size>";
}

}  // namespace

void MapListView::OnCreate() {
    BecomeInstance();
    mapsUnlock = Preferences::GetInt(mapsUnlockKey);
}

void MapListView::FillData() {
    // The fallback to position 0 below needs at least one card.
    if (mapViewList.empty()) return;
    for (const auto& card : mapViewList) card->FillData();

    int& currentMap = GameState::Player().currentMap;
    if (currentMap < 0 || currentMap >= std::ssize(mapViewList)) currentMap = 0;
    GameUIManager::Current().curMapView = mapViewList[currentMap];
    // Silent, so that the toggles do not each report a selection; it is drawn once afterwards.
    for (const auto& card : mapViewList) card->mapToggle->SetOnSilently(card == mapViewList[currentMap]);
    ShowSelection();
    CheckNewUnlock();
}

void MapListView::CheckNewUnlock() {
    const auto open = std::ranges::count_if(mapViewList, [](const auto& card) { return card->data.isUnlocked; });
    const int beyondTheFirst = static_cast<int>(open) - 1;
    // With 3 themes open and 1 stored, 2 is more than 1 and the badge goes on. An equal count
    // leaves the badge alone, and a lower one, as after a loss of stars, turns it off.
    if (notice && mapsUnlock != beyondTheFirst) notice->SetActive(mapsUnlock < beyondTheFirst);
    mapsUnlock = beyondTheFirst;
    Preferences::SetInt(mapsUnlockKey, mapsUnlock);
    Preferences::Save();
}

MapView* MapListView::Selected() const {
    const auto card = std::ranges::find_if(mapViewList, [](const auto& other) { return other->mapToggle->IsOn(); });
    return card == mapViewList.end() ? nullptr : card->Get();
}

void MapListView::Seclect() {
    ShowSelection();
    MapView* card = Selected();
    if (!card) return;
    if (card->data.isUnlocked) {
        // The card came from this same list, so the search finds it.
        const auto position = std::find(mapViewList.begin(), mapViewList.end(), card) - mapViewList.begin();
        GameState::Player().currentMap = static_cast<int>(position);
        GameUIManager::Current().curMapView = card;
    }
    AnalyticsHelper::MapClick(card->data.id);
}

void MapListView::ShowSelection() {
    for (const auto& card : mapViewList) {
        ScaleCardPicture(*card->mainImage, card->mapToggle->IsOn(), selectedScale);
        // The lambda keeps its own copy of the theme, so a later change to the card shows only
        // after another call.
        if (card->mapToggle->IsOn()) UITextBuilt::Show(*cost, [theme = card->data] { return PlayCaption(theme); });
    }
}

void MapListView::Show() {
    FillData();
    // After FillData, whose check may just have switched the badge on.
    if (notice) notice->SetActive(false);
    GameUIManager::Current().ShowMain(false);
    anim->Show();
}

void MapListView::Play() {
    anim->Hide([] { GameUIManager::LoadStage(); });
}

void MapListView::Hide() {
    anim->Hide([] { GameUIManager::Current().ShowMain(true); });
}
