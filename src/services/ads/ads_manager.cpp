/*
 * Offers the game one way to ask for adverts, whichever network is configured. A request passes
 * the check for a hub and, for interstitials, a check of the time since the last success; Forward
 * then hands it to the wrapper of the chosen network. Status comes back through SetStatus, which
 * updates the hub and tells the listeners, while the answer goes from the wrapper straight to the
 * requester's callback. The time of the last success, which SetStatus writes, is what holds back
 * the next interstitial.
 */
#include "services/ads/ads_manager.h"

#include "data/debug_mode.h"
#include "data/game_state.h"
#include "engine/app.h"
#include "engine/controls/toggle.h"
#include "engine/scene/scene_object.h"
#include "services/ads/inert_wrappers.h"
#include "services/ads/iron_helper.h"
#include "services/platform/platform_services.h"
#include "ui/messages/ui_toast.h"

namespace {

// Seconds that a wrapper may wait for an advert to become ready.
struct Patience {
    float video = 3;
    float interstitial = 1;
};

// The wrappers' entry points are static and so cannot be virtual; the network is therefore chosen
// as a template argument.
template <class Wrapper>
void ShowWith(AdType type, const AdCallback& onSuccess, const std::string& placementName, const std::string& itemId,
              Patience patience = {}) {
    if (type == AdType::VideoReward) return Wrapper::ShowRewarded(onSuccess, placementName, itemId, patience.video);
    Wrapper::ShowInterstitial(onSuccess, placementName, itemId, patience.interstitial);
}

// On false the requester has already been answered with NotAvailable, so the caller must simply
// return.
bool HasHub(const AdCallback& onSuccess) {
    if (AdsManager::instance()) return true;
    Console::Error("[AdsManager] NULL");
    Call(onSuccess, AdEvent::NotAvailable);
    return false;
}

AdCallback LogAnswer(const std::string& prefix) {
    return [prefix](AdEvent answer) { DebugMode::Log(prefix + NameOf(answer)); };
}

}  // namespace

AdsManager::AdsDelegate& AdsManager::OnStateChanged() {
    // The local struct gives the listeners a type of their own for Shared. They live outside the
    // hub, so it is possible to subscribe before a hub exists.
    struct Listeners {
        AdsDelegate event;
    };
    return Shared<Listeners>().event;
}

bool AdsManager::IsConnected() {
    return App::IsOnline();
}

void AdsManager::OnStart() {
    if (debugToggle) {
        // Read before Init below, which passes isDebugMode on to IronHelper.
        isDebugMode = debugToggle->IsOn();
        debugToggle->onValueChanged.Subscribe(*this, [this](bool isOn) {
            isDebugMode = isOn;
            // Switching debugging on asks for an interstitial at once, and the time limit applies
            // to it as well.
            if (isOn) ShowInterstitial({}, Object().name, "test");
        });
    }
    if (initAtStart) Init();
}

void AdsManager::OnAppPause(bool paused) {
    PlatformServices::Get().ads->OnAppPause(paused);
}

void AdsManager::Init() {
    if (!HasHub({})) return;
    const AdsManager& hub = *instance();
    if (hub.adNetWork == AdMobile::ADMOD) AdmobHelper::Init(false);
    if (hub.adNetWork == AdMobile::IRONSOURCE) IronHelper::Init(hub.isDebugMode);
    if (hub.adNetWork == AdMobile::MAX) MaxHelper::Init(false);
    // Also prepared beside another network when autoSwitchNetwork is set.
    if (hub.adNetWork == AdMobile::UNITY || hub.autoSwitchNetwork) UniAdHelper::Init(false);
}

void AdsManager::ShowVideoReward(const AdCallback& onSuccess, const std::string& placementName,
                                 const std::string& itemId) {
    if (HasHub(onSuccess)) instance()->Forward(AdType::VideoReward, onSuccess, placementName, itemId);
}

void AdsManager::ShowInterstitial(const AdCallback& onSuccess, const std::string& placementName,
                                  const std::string& itemId) {
    if (!HasHub(onSuccess)) return;
    AdsManager& hub = *instance();
    const GameConfig& config = GameState::Config();
    // The wait changes with the number of successes, and rewarded videos count too. With settings
    // of 60 and 10, say, two successes give 60 + 10 * 2 = 80 seconds: a request after 79 is
    // answered NotTime, one after 80 goes through.
    const double limit = config.timePlayToShowAds + static_cast<double>(config.timeReduceToShowAds) * hub.totalSuccess;
    if ((DateTime::Now() - hub.lastTimeShowAds).TotalSeconds() < limit) {
        DebugMode::Log("Not time to show ads");
        return Call(onSuccess, AdEvent::NotTime);
    }
    hub.Forward(AdType::Interstitial, onSuccess, placementName, itemId);
}

void AdsManager::Forward(AdType type, const AdCallback& onSuccess, const std::string& placementName,
                         const std::string& itemId) {
    switch (adNetWork) {
        case AdMobile::ADMOD:
            // Shorter waits than the defaults of 3 seconds and 1: at a poll each 0.25 seconds,
            // these are four polls and one.
            return ShowWith<AdmobHelper>(type, onSuccess, placementName, itemId, {.video = 1, .interstitial = 0.25f});
        case AdMobile::IRONSOURCE: return ShowWith<IronHelper>(type, onSuccess, placementName, itemId);
        case AdMobile::MAX: return ShowWith<MaxHelper>(type, onSuccess, placementName, itemId);
        case AdMobile::UNITY: return ShowWith<UniAdHelper>(type, onSuccess, placementName, itemId);
        case AdMobile::TIKTOK: return Console::Error("[TIKTOK] Not Implement");
    }
    Call(onSuccess, AdEvent::NotAvailable);
}

void AdsManager::SetStatus(AdType adType, AdEvent adEvent, const std::string& placementName,
                           const std::string& itemId) {
    AdsManager* hub = instance();
    if (!hub) return;
    hub->currentType = adType;
    hub->currentEvent = adEvent;
    hub->currentPlacement = placementName;
    // Both kinds of advert report Success once per showing, so a rewarded video also restarts the
    // wait for the next interstitial.
    if (adEvent == AdEvent::Success) {
        hub->lastTimeShowAds = DateTime::Now();
        ++hub->totalSuccess;
    }
    Console::Log(NameOf(adType) + " - " + NameOf(adEvent) + " - " + placementName + " - " + itemId);
    // True only while the latest event is Show; whatever is reported next clears it. The listeners
    // are called last, so they find the hub up to date.
    hub->isBusy = adEvent == AdEvent::Show;
    OnStateChanged().Raise(adType, adEvent, placementName, itemId);
}

void AdsManager::ShowNoticeOnLoading() {
    UIToast::ShowLoading("Checking video... please wait!", 5);
}

// Other answers, such as Close or NotTime, show no message.
void AdsManager::ShowNoticeOnFail(AdEvent onSuccess) {
    if (onSuccess == AdEvent::Fail) UIToast::ShowError("Something wrong, please try again...!");
    if (onSuccess == AdEvent::NotAvailable) UIToast::ShowError("Video not ready, please try again...!");
    if (onSuccess == AdEvent::NotInternet) UIToast::ShowError("Please check your internet connection...!");
}

// Takes the same path as a real request, so the log may well read "ShowInterstitial: NotTime".
void AdsManager::TestInterstitial() {
    ShowInterstitial(LogAnswer("ShowInterstitial: "), "Test Interstitial PlacementName", "Test ItemId");
}

void AdsManager::TestRewared() {
    ShowVideoReward(LogAnswer("ShowVideoReward: "), "Test VideoReward PlacementName", "Test ItemId");
}
