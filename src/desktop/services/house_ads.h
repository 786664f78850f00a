// An advert network that needs no network: every advert is a card of the game's own.
#pragma once

#include <set>

#include "services/platform/ad_service.h"

class AdvertCard;

// As with any network, an advert is loaded before it is shown, and is used up by that.
class HouseAds : public AdService, public Tracked {
public:
    void Init(const std::string& appKey) override;
    void OnAppPause(bool paused) override;

    bool IsReady(AdType type) override { return loaded.contains(type); }
    void Load(AdType type) override;
    void Show(AdType type, const std::string& unitId) override;

private:
    // A network never answers inside the call.
    void Later(Action action);

    std::set<AdType> loaded;
    Ref<AdvertCard> card;
    bool isAppPaused = false;
};
