// What the wrappers of all advert networks share: status reports, reloads, pausing the game, and the one answer.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "services/ads/ad_event.h"

// The base of a network's wrapper. A subclass overrides the loads and ShowDoNotWait, and passes
// what its network tells it to the On... methods, which do the reporting, answering and reloading.
// Rewarded videos and interstitials have a Unit each, so one kind can load while the other is
// showing.
class AdWrapper : public Component {
public:
    // Stops the time and the music. Resuming restores only what the pause changed.
    static void PauseApp(bool pause);

    std::string sdkKey;
    std::string appIdANDROID;
    std::string interIdANDROID;
    std::string rewardIdANDROID;
    std::string appIdIPHONE;
    std::string interIdIPHONE;
    std::string rewardIdIPHONE;
    int interCountMax = 3;
    int rewardCountMax = 3;

protected:
    // AdsBase forms pointers to the protected units through AdWrapper itself and starts the
    // private WaitAndShow; being a subclass permits neither.
    template <class T>
    friend class AdsBase;

    struct Request {
        // Despite its name it receives failures and closings too, so the callee has to look at the
        // event. It is empty once answered.
        AdCallback onSuccess;
        // The defaults appear in reports made before a first request, such as that of an early
        // failed load.
        std::string placementName = "Default";
        std::string itemId = "Default";
    };

    // The state of one kind of advert.
    struct Unit {
        AdType type;
        std::string unitId;
        // WaitAndShow polls this, and a failure clears it.
        bool isReady = false;
        bool isShowing = false;
        // Reloads scheduled after failed loads, checked against interCountMax or rewardCountMax.
        int countTry = 0;
        Request request;
    };

    void OnCreate() override;

    virtual void RewardInit() {}
    virtual void RewardLoad() {}
    virtual void RewardOnReady() {}
    void RewardShow(const Request& request);
    void RewardOnLoadFailed(const std::string& error);
    void RewardOnShowFailed(const std::string& info);
    void RewardOnShowSuscess(const std::string& info);
    void RewardOnClick(const std::string& info);
    void RewardOnClose();

    virtual void InterInit() {}
    virtual void InterLoad() {}
    virtual void InterOnReady() {}
    void InterShow(const Request& request);
    void InterOnLoadFailed(const std::string& error);
    void InterOnShowFailed(const std::string& info);
    void InterOnShowSuscess(const std::string& info);
    void InterOnClick(const std::string& info);
    void InterOnClose();

    // May be called with a unit that isn't ready, when the wait has run out, so an override has to
    // deal with that case.
    virtual void ShowDoNotWait(Unit& /*unit*/, const Request& /*request*/) {}

    std::string tag = "[ADS] ";
    std::string appKeyId = "UnSupport";
    Unit reward{AdType::VideoReward};
    Unit inter{AdType::Interstitial};

private:
    Task WaitAndShow(Unit* unit, Request request, float waitAvaibale);
    static void Report(const Unit& unit, AdEvent event);
    static void BeginShowing(Unit& unit, const Request& request);
    static void EndShowing(Unit& unit);
    static void Fail(Unit& unit);
    void ReloadLater(Unit& unit, int countMax, const std::string& reason);

    // How far the current video has come: Show when it begins, Success once it is earned, Load
    // after it closes. RewardOnClose derives the answer from it.
    AdEvent rewardEvent = AdEvent::NotAvailable;
};

// Gives a wrapper T, which names itself in `T::ownTag`, the entry points that the hub calls.
template <class T>
class AdsBase : public AdWrapper, public SingleInstance<T> {
public:
    static void Init(bool /*isDebug*/) {
        // The wrapper must have been created by now; otherwise its tag stays the general one.
        if (AdWrapper* wrapper = T::instance()) wrapper->tag = T::ownTag;
    }

    // These wait up to `waitAvaibale` seconds for an advert to become ready.
    static void ShowRewarded(const AdCallback& onSuccess, const std::string& placementName, const std::string& itemId,
                             float waitAvaibale) {
        Show(&AdWrapper::reward, {onSuccess, placementName, itemId}, waitAvaibale);
    }
    static void ShowInterstitial(const AdCallback& onSuccess, const std::string& placementName,
                                 const std::string& itemId, float waitAvaibale) {
        Show(&AdWrapper::inter, {onSuccess, placementName, itemId}, waitAvaibale);
    }

    static void ShowRewardedDoNotWait(const AdCallback& onSuccess, const std::string& placementName,
                                      const std::string& itemId) {
        // Without an instance the requester is answered here, and the call below then does no more
        // than log the error.
        if (!T::instance()) Call(onSuccess, AdEvent::Fail);
        ShowRewarded(onSuccess, placementName, itemId, 0);
    }
    static void ShowInterstitialDoNotWait(const AdCallback& onSuccess, const std::string& placementName,
                                          const std::string& itemId) {
        if (!T::instance()) Call(onSuccess, AdEvent::Fail);
        ShowInterstitial(onSuccess, placementName, itemId, 0);
    }

protected:
    void OnCreate() override {
        // The ids are copied first, so the wrapper has them by the time others can find it as the
        // instance.
        AdWrapper::OnCreate();
        this->BecomeInstance();
    }

    static AdWrapper* Wrapper() {
        if (!T::instance()) Console::Error(std::string(T::ownTag) + "instance NULL");
        return T::instance();
    }

private:
    // The pointer to member lets one function serve both kinds: it picks the reward or the inter
    // unit of the current instance. The request is copied into the task, so the caller's temporary
    // may end at once.
    static void Show(Unit AdWrapper::*unit, const Request& request, float waitAvaibale) {
        if (AdWrapper* wrapper = Wrapper()) {
            wrapper->StartTask(wrapper->WaitAndShow(&(wrapper->*unit), request, waitAvaibale));
        }
    }
};
