// Wrappers with no network behind them, so that the hub's every choice has a target. They wait, and show nothing.
#pragma once

#include "services/ads/ads_base.h"

class AdmobHelper : public AdsBase<AdmobHelper> {
public:
    static constexpr const char* ownTag = "[ADMOB] ";
};

class MaxHelper : public AdsBase<MaxHelper> {
public:
    static constexpr const char* ownTag = "[MAX] ";

private:
    void ShowDoNotWait(Unit& /*unit*/, const Request& request) override { Call(request.onSuccess, AdEvent::Fail); }
};

class UniAdHelper : public AdsBase<UniAdHelper> {
public:
    static constexpr const char* ownTag = "[UNITY] ";
};
