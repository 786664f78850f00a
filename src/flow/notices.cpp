/*
 * Puts shared notices on UIToast and takes a rewarded-video request from the connection check to
 * the caller's action.
 */
#include "flow/notices.h"

#include "data/game_state.h"
#include "flow/texts.h"
#include "services/ads/ads_manager.h"
#include "services/sharing/game_helper.h"
#include "ui/messages/ui_toast.h"

void ShowLoadingNotice(const std::string& key) {
    UIToast::ShowLoading(Localized(key), 5);
}

void ShowNotice(const std::string& text) {
    UIToast::ShowNotice(text, 3, "sfx_show_all");
}

void ShowThanks() {
    ShowNotice(Localized("ThankYou"));
}

void ShowThanksForWatching() {
    ShowNotice("ThankYou");
}

void RateTheGame() {
    // The flag below is set even when there is no helper to open the review.
    if (GameHelper* helper = GameHelper::instance()) helper->Rate();
    GameState::Player().isRated = true;
}

void RequestRewardedVideo(const Tracked& owner, const std::string& placement, const std::string& itemId,
                          Action onReward, Action onNoReward) {
    // Offline, neither callback runs.
    if (!AdsManager::IsConnected()) return UIToast::ShowError(Localized("PleaseConnectToTheInternet"));

    ShowLoadingNotice("CheckingVideo");
    const auto answer = [asker = Ref(owner), onReward = std::move(onReward),
                         onNoReward = std::move(onNoReward)](AdEvent result) {
        // First, because a reward may start a song, whose preparation blocks input anew.
        UIToast::ReleaseOverlay();
        // The owner may be gone once the video ends; input is already released, but the callbacks
        // must not run.
        if (!asker) return;
        // Only Success earns the reward; other results show the notice and run onNoReward.
        if (result == AdEvent::Success) return Call(onReward);
        ShowNotice(Localized("ShowVideoAdNotReady"));
        Call(onNoReward);
    };
    AdsManager::ShowVideoReward(answer, placement, itemId);
}
