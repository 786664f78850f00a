#include "flow/notices.h"

#include "data/game_state.h"
#include "services/ads/ads_manager.h"
#include "services/sharing/game_helper.h"
#include "ui/localization/localization_helper.h"
#include "ui/messages/ui_toast.h"

void ShowLoadingNotice(const std::string& key) {
    UIToast::ShowLoading(LocalizationHelper::Key(key), 5);
}

std::string ProcessingText() {
    return LocalizationHelper::Key("Processing") + LocalizationHelper::Key("pleaseWait");
}

void ShowNotice(const std::string& text) {
    UIToast::ShowNotice(text, 3, "sfx_show_all");
}

void ShowThanks() {
    ShowNotice(LocalizationHelper::Key("ThankYou"));
}

void ShowThanksForWatching() {
    ShowNotice("ThankYou");
}

void RateTheGame() {
    if (GameHelper* helper = GameHelper::instance()) helper->Rate();
    GameState::Player().isRated = true;
}

void RequestRewardedVideo(const Tracked& owner, const std::string& placement, const std::string& itemId,
                          Action onReward, Action onNoReward) {
    if (!AdsManager::IsConnected()) return UIToast::ShowError(LocalizationHelper::Key("PleaseConnectToTheInternet"));

    ShowLoadingNotice("CheckingVideo");
    const auto answer = [asker = Ref(owner), onReward = std::move(onReward),
                         onNoReward = std::move(onNoReward)](AdEvent result) {
        // First, because a reward may start a song, whose preparation blocks input anew.
        UIToast::ReleaseOverlay();
        if (!asker) return;
        if (result == AdEvent::Success) return Call(onReward);
        ShowNotice(LocalizationHelper::Key("ShowVideoAdNotReady"));
        Call(onNoReward);
    };
    AdsManager::ShowVideoReward(answer, placement, itemId);
}
