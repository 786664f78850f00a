// The working advert wrapper: it starts the platform's advert service and keeps one advert of each kind loaded.
#pragma once

#include "services/ads/ads_base.h"

class IronHelper : public AdsBase<IronHelper> {
public:
    static constexpr const char* ownTag = "[IRON] ";

    // A second call leaves a started network as it is.
    static void Init(bool isDebug);

private:
    void OnCreate() override;
    void StartNetwork(bool isDebug);
    void OnInitialized();

    void RewardInit() override;
    void RewardLoad() override { Load(reward); }
    void RewardOnReady() override { OnReady(reward, "RewardOnReady "); }
    void InterInit() override;
    void InterLoad() override { Load(inter); }
    void InterOnReady() override { OnReady(inter, "InterOnReady "); }
    void ShowDoNotWait(Unit& unit, const Request& request) override;

    static void Load(Unit& unit);
    void OnReady(Unit& unit, const std::string& logName);

    bool isInit = false;
};
