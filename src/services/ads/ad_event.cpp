/*
 * Turns advert events and types into names for the logs, by position in a table that must keep the
 * order of the enum.
 */
#include "services/ads/ad_event.h"

#include <array>

std::string NameOf(AdEvent event) {
    constexpr std::array names{"Fail",  "Load",   "Offer",       "Show",         "Success", "Click",
                               "Close", "Cancel", "NotInternet", "NotAvailable", "NotTime"};
    // Fail is -1, so Close, which is 5, becomes index 5 + 1 = 6. A value beyond the table makes
    // at() throw.
    return names.at(static_cast<int>(event) - static_cast<int>(AdEvent::Fail));
}

std::string NameOf(AdType type) {
    constexpr std::array names{"Interstitial", "VideoReward", "Banner"};
    return names.at(static_cast<std::size_t>(type));
}
