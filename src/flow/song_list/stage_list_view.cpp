/*
 * Keeps a card for each song row in a vertical snapping list and finds cards by track, row or
 * position. FillData pairs the player's tracks with their rows, renders the cards that exist, adds
 * the missing ones and then joins neighbours with lines. When the list reports a change,
 * GetCurrentStage looks up the card at the list's current index, refreshes it and gives it the
 * focus, unless its song is already playing. The lookups reach the screen through its single
 * instance, and give null, false or -1 while there is none.
 */
#include "flow/song_list/stage_list_view.h"

#include <algorithm>
#include <map>

#include "data/debug_mode.h"
#include "data/www_helper.h"
#include "engine/controls/image.h"
#include "flow/game_ui_manager.h"
#include "flow/progress/unlock_rules.h"
#include "flow/song_list/line_rect_script.h"
#include "music/music_manager.h"
#include "ui/lists/ui_scroll_snap_vertical.h"

namespace {

template <class Condition>
StageViewSnap* FirstCard(Condition holds) {
    if (!StageListView::instance()) return nullptr;
    for (const auto& card : StageListView::instance()->listView) {
        if (card && holds(*card)) return card.Get();
    }
    return nullptr;
}

UIScrollSnapVertical* List() {
    return StageListView::instance() ? StageListView::instance()->uiListView.Get() : nullptr;
}

// The music may still be the last song's, when the focus moved while the list was out of sight.
bool IsPreviewing(const Track& track) {
    const TrackPtr& current = GameUIManager::CurTrack();
    if (!current || current->id != track.id || !MusicManager::Clip() || !MusicManager::IsPlaying()) return false;
    if (MusicManager::Clip()->Name() == track.id) return true;
    // A song that may lack audio also counts as previewed while the manager's default clip plays,
    // since that clip does not bear the song's id.
    const bool mayLackAudio = track.id.empty() || WWWHelper::IsDownloadAddress(track.urlAudio);
    return mayLackAudio && MusicManager::Clip() == GameUIManager::Current().audioClipDefault;
}

// The list's own callback would be lost, should the player cut the scroll short.
Task CallAtRest(Action action) {
    while (StageListView::IsChanging()) co_await NextFrame;
    action();
}

}  // namespace

void StageListView::FillData(bool reset, const std::function<void(bool)>& actionOnDone) {
    if (reset) ResetView(false);
    // Comes before any card is rendered, because a locked card picks its badge and its hint by the
    // row's unlock type.
    SetStageUnlockType();

    std::vector<TrackPtr> tracks = GameState::Player().tracks;
    // New cards take their index in this order. The sort is stable, so tracks with equal indices
    // stay in the player's order.
    std::ranges::stable_sort(tracks, {}, &Track::index);
    CardsBySong cards;
    for (const auto& card : listView) {
        if (card) cards.try_emplace({card->stage->id, card->stage->index}, card.Get());
    }
    std::map<std::pair<std::string, int>, StagePtr> rows;
    for (const StagePtr& row : GameState::Player().stages) rows.try_emplace({row->id, row->index}, row);

    for (const TrackPtr& track : tracks) {
        try {
            const auto row = rows.find({track->id, track->index});
            // A track with a negative index or without a row of the same id and index gets no
            // card. A failure in one card is logged, and the loop goes on with the next.
            if (track->index >= 0 && row != rows.end()) FillCard(row->second, track, cards);
        } catch (const std::exception& failure) {
            DebugMode::LogError(std::string("[StageListView] FillData: ") + failure.what());
        }
    }
    uiListView->UpdateLayout();
    ConnectCards();
    Call(actionOnDone, true);
}

void StageListView::FillCard(const StagePtr& row, const TrackPtr& track, CardsBySong& cards) {
    const std::pair key{row->id, row->index};
    if (const auto found = cards.find(key); found != cards.end()) {
        found->second->FillData(row, track);
        return;
    }
    const Ref card(uiListView->Add<StageViewSnap>(false));
    // The size is read before the card is pushed, so it equals the card's position: with three
    // cards in the list, the new one gets index 3.
    card->FillData(row, track, static_cast<int>(listView.size()));
    listView.push_back(card);
    // A later track with the same id and index then renders into this card instead of adding a
    // second one.
    cards.emplace(key, card.Get());
}

void StageListView::ConnectCards() {
    // Written as `i + 1 < size` because `size() - 1` would wrap around on an empty list.
    for (std::size_t i = 0; i + 1 < listView.size(); ++i) {
        LineRectScript& line = *listView[i]->line;
        line.pointFrom = listView[i]->imageInSide->Object();
        line.pointTo = listView[i + 1]->imageInSide->Object();
    }
}

void StageListView::ResetView(bool fillData) {
    StageListView* screen = instance();
    if (!screen) return;
    // The list and the child objects are emptied together, since new cards are numbered from the
    // size of `listView`.
    screen->listView.clear();
    screen->uiListView->RemoveAllChildren(true);
    if (fillData) screen->FillData();
}

void StageListView::SetStageUnlockType() {
    AssignUnlockTypes(GameState::Player());
}

void StageListView::GetCurrentStage() {
    StageViewSnap* card = GetCurrentStageView();
    GameUIManager& manager = GameUIManager::Current();
    if (!card || manager.IsBusyWithASong()) return;
    // Set before the preview check, so that the manager points at the centred card even when the
    // rest is skipped.
    manager.curStageView = card;
    if (IsPreviewing(*card->track)) return;

    GameUIManager::CheckTrackPrevUnlock(card->stage, true);
    GameUIManager::CheckTrackNextUnlock(card->stage, true);
    card->FillData();
    card->SetFocus();
}

StageViewSnap* StageListView::GetStageView(const Track& track) {
    return FirstCard([&](const StageViewSnap& card) { return card.track->id == track.id; });
}

StageViewSnap* StageListView::GetStageView(const Stage& stage) {
    return FirstCard([&](const StageViewSnap& card) { return card.stage->id == stage.id; });
}

StageViewSnap* StageListView::GetCurrentStageView() {
    if (IsChanging()) return nullptr;
    return FirstCard([index = CurrentIndex()](const StageViewSnap& card) { return card.index == index; });
}

void StageListView::ScrollTo(int index, Action onDone) {
    if (!List()) return;
    List()->ScrollTo(index, true, 0, true);
    if (onDone) GameUIManager::Current().StartTask(CallAtRest(std::move(onDone)));
}

bool StageListView::IsChanging() {
    return List() && List()->isChanging;
}

int StageListView::CurrentIndex() {
    return List() ? List()->currentIndex : -1;
}
