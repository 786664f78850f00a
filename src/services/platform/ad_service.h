// The outside service that loads and shows adverts. This base never finishes its initialisation.
#pragma once

#include <string>

#include "base/event.h"

enum class AdType { Interstitial = 0, VideoReward = 1, Banner = 2 };

// Every event is raised on the main thread. Their texts describe the advert or the error, for the log.
class AdService {
public:
    struct Events {
        Event<> ready;
        Event<std::string> loadFailed;
        // A video's reward is granted, or an interstitial is on screen.
        Event<std::string> succeeded;
        Event<std::string> showFailed;
        Event<std::string> clicked;
        Event<> closed;
    };

    struct ConsentEvents {
        // With the type of the consent view, and for the failures the error.
        Event<std::string> accepted, shown, loaded;
        Event<std::string, std::string> showFailed, loadFailed;
    };

    virtual ~AdService() = default;

    virtual void ValidateIntegration() {}
    virtual void SetAdaptersDebug(bool /*isOn*/) {}
    virtual void Init(const std::string& /*appKey*/) {}
    virtual void SetUserId(const std::string& /*id*/) {}
    // Empty where the device has none.
    virtual std::string AdvertiserId() { return ""; }
    virtual void OnAppPause(bool /*paused*/) {}

    virtual bool IsReady(AdType /*type*/) { return false; }
    virtual void Load(AdType /*type*/) {}
    virtual void Show(AdType /*type*/, const std::string& /*unitId*/) {}

    Events& EventsOf(AdType type) { return type == AdType::VideoReward ? rewarded : interstitial; }

    Event<> initialized;
    Events rewarded;
    Events interstitial;
    ConsentEvents consent;
};
