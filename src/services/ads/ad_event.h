// The states and results of an advert request. A reward is granted only on Success.
#pragma once

#include <functional>
#include <string>

#include "services/platform/ad_service.h"

enum class AdEvent {
    Fail = -1,
    Load = 0,
    Offer = 1,
    Show = 2,
    Success = 3,
    Click = 4,
    Close = 5,
    Cancel = 6,
    NotInternet = 7,
    NotAvailable = 8,
    NotTime = 9,
};

using AdCallback = std::function<void(AdEvent)>;

std::string NameOf(AdEvent event);
std::string NameOf(AdType type);
