// What the result offers next: a song, an avatar that the stars have earned, or one of either for a video.
#include <algorithm>

#include "base/text.h"
#include "engine/controls/image.h"
#include "engine/random.h"
#include "flow/game_ui_manager.h"
#include "flow/notices.h"
#include "flow/popups/popup_game_over.h"
#include "flow/progress/unlock_rules.h"
#include "flow/selection/character_list_view.h"
#include "flow/song_list/stage_list_view.h"
#include "flow/texts.h"
#include "services/analytics/analytics_helper.h"
#include "ui/messages/item_unlocked_helper.h"

namespace {

constexpr auto& Report = AnalyticsHelper::SuggestUnlock;

// Later songs are allowed more tries.
bool IsStuckOn(const Stage& stage) {
    // An index below 1 counts as 1 and one above 10 as 10. At index 4 the player is stuck after 12
    // plays with a rank below 1, or after 24 with a rank below 2; from index 10 on it takes 30 and
    // 60.
    const int patience = std::clamp(stage.index, 1, 10);
    return (stage.totalPlay >= 3 * patience && stage.rank < 1) || (stage.totalPlay >= 6 * patience && stage.rank < 2);
}

// Sets the avatar both for the interface and in the player's record, which keeps it by index, so
// that the two agree.
void Choose(CharacterView& avatar) {
    avatar.data->isUnlocked = true;
    GameUIManager::Current().curCharView = avatar;
    GameState::Player().currentChar = avatar.data->index;
}

}  // namespace

// The order is the priority: the first method to answer true ends the search. True means that no
// later offer may follow, not that something was shown. The check for a current song must come
// first, as SuggestSongForVideo dereferences it.
void PopupGameOver::CheckNewUnlock() {
    if (!GameUIManager::CurStage()) return;
    if (!SuggestNextSong() && !SuggestEarnedAvatar() && !SuggestSongForVideo()) SuggestAvatarForVideo();
}

void PopupGameOver::LogUnlock() {
    AnalyticsHelper::Unlock(CountOpenSongs(GameState::Player()));
}

bool PopupGameOver::SuggestNextSong() {
    const StagePtr stage = GameUIManager::CheckTrackNextUnlock(GameUIManager::CurStage(), false);
    if (!stage) return false;
    const TrackPtr track = FindTrack(GameState::Player(), stage->id);
    // The song is next but has no track to show, so nothing is offered, and the later suggestions
    // are held back too.
    if (!track) return true;

    LogUnlock();
    // In place before the offer appears, so they are ready when a click leads to NextToPlay.
    nextStage = stage;
    nextTrack = track;
    nextStageView = StageListView::GetStageView(*track);
    GameState::Get().newTrackUnlock = track->index;
    Report("stage_show");
    // The texts are passed as functions and built when called. The name is captured by value, so
    // the heading does not depend on this method's locals.
    const auto heading = [name = Quoted(track->name)] { return name + " " + LowerCaseText("Unlocked"); };
    unlocker->Show(
        heading, [] { return Localized("LetsMusic"); }, {},
        [this] {
            Report("stage_click");
            NextToPlay();
        });
    return true;
}

bool PopupGameOver::SuggestEarnedAvatar() {
    // Asks with a discount of 0, where SuggestAvatarForVideo passes a higher one.
    const Ref avatar(CharacterListView::CheckNewUnlock(0));
    if (!avatar) return false;
    Report("character_show");
    const auto heading = [] { return Localized("Unlocked"); };
    unlocker->Show(
        heading, [] { return Localized("LetsPlayWithMe"); }, avatar->mainImage->sprite,
        [this, avatar] {
            Report("character_click");
            Choose(*avatar);
            Restart();
        });
    return true;
}

bool PopupGameOver::SuggestSongForVideo() {
    const Stage& current = *GameUIManager::CurStage();
    // A player who is not stuck falls through to the avatar offer. One who is stuck never gets
    // that offer, even when no locked song or card is found below.
    if (!IsStuckOn(current)) return false;
    const StagePtr locked = FirstLockedSongAfter(GameState::Player(), current);
    const Ref card(locked ? StageListView::GetStageView(*locked) : nullptr);
    if (!card) return true;

    Report("stage_by_ads_show");
    const auto details = [] { return Localized("WatchAVideo") + " " + LowerCaseText("Unlocked"); };
    unlocker->Show([name = Quoted(card->track->name)] { return name; }, details, {},
                   [this, card] { WatchForSong(card); });
    return true;
}

void PopupGameOver::SuggestAvatarForVideo() {
    // A roll of 0 makes no offer, so the suggestion does not come with every result. Any other
    // roll becomes the discount for the avatar search.
    const int discount = Random::Int(0, 3);
    const Ref avatar(discount == 0 ? nullptr : CharacterListView::CheckNewUnlock(discount));
    if (!avatar) return;
    Report("character_by_ads_show");
    const auto details = [] { return Localized("WatchVideo") + " " + Localized("toUnlockIt"); };
    unlocker->Show([] { return Localized("LetsPlayWithMe"); }, details, avatar->mainImage->sprite,
                   [this, avatar] { WatchForAvatar(avatar); });
}

void PopupGameOver::WatchForSong(const Ref<StageViewSnap>& card) {
    // Runs as the video's reward. The next song's fields are set before NextToPlay, and the song
    // is marked open before its card is filled, so the card is drawn from the new state. If the
    // video fails, the failure is reported and nothing opens.
    const auto reward = [this, card] {
        Report("stage_by_ads_success");
        ResetRebornCount();
        nextStageView = card;
        nextStage = card->stage;
        nextTrack = card->track;
        nextStage->unlock = 1;
        card->FillData();
        NextToPlay();
        GameUIManager::SaveUserData();
        ShowThanksForWatching();
    };
    Report("stage_by_ads_click");
    RequestRewardedVideo(*this, "OnUnlock_GameOver", "", reward, [] { Report("stage_by_ads_failed"); });
}

void PopupGameOver::WatchForAvatar(const Ref<CharacterView>& avatar) {
    const auto reward = [this, avatar] {
        ResetRebornCount();
        // Comes before the save, so that the saved record already names the new avatar, and before
        // the restart, so that the new run begins with it.
        Choose(*avatar);
        GameUIManager::SaveUserData();
        Restart();
        ShowThanksForWatching();
        Report("character_by_ads_success");
    };
    // Reported before the request, so each click is on record whether success or failure follows.
    Report("character_by_ads_click");
    RequestRewardedVideo(*this, "OnUnlockChar_GameOver", "", reward, [] { Report("character_by_ads_failed"); });
}
