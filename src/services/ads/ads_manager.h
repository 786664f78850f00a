// The hub that every advert request goes through: it paces them, forwards them to a network, and tells of each state.
#pragma once

#include "base/date_time.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "services/ads/ad_event.h"

class Toggle;

enum class AdMobile { ADMOD = 0, IRONSOURCE = 1, MAX = 2, TIKTOK = 3, UNITY = 4 };

class AdsManager : public Component, public SingleInstance<AdsManager> {
public:
    // With the placement's name and the item's id.
    using AdsDelegate = Event<AdType, AdEvent, const std::string&, const std::string&>;

    static AdsDelegate& OnStateChanged();
    static bool IsConnected();

    static void Init();
    // Answered at most once, with Success, Close, Fail or NotAvailable.
    static void ShowVideoReward(const AdCallback& onSuccess, const std::string& placementName,
                                const std::string& itemId);
    // NotTime when the last advert was too recent.
    static void ShowInterstitial(const AdCallback& onSuccess, const std::string& placementName,
                                 const std::string& itemId);
    static void SetStatus(AdType adType, AdEvent adEvent, const std::string& placementName, const std::string& itemId);

    static void ShowNoticeOnLoading();
    static void ShowNoticeOnFail(AdEvent onSuccess);
    static void TestInterstitial();
    static void TestRewared();

    bool initAtStart = true;
    bool autoSwitchNetwork = true;
    Ref<Toggle> debugToggle;
    AdMobile adNetWork = AdMobile::ADMOD;

    bool isDebugMode = false;
    bool isBusy = false;
    AdType currentType = AdType::Interstitial;
    AdEvent currentEvent = AdEvent::Load;
    std::string currentPlacement;

private:
    static constexpr double secondsOfGrace = 30;

    void OnCreate() override { BecomeInstance(); }
    void OnStart() override;
    void OnAppPause(bool paused) override;

    void Forward(AdType type, const AdCallback& onSuccess, const std::string& placementName, const std::string& itemId);

    DateTime lastTimeShowAds = DateTime::Now().AddSeconds(secondsOfGrace);
    int totalSuccess = 0;
};
