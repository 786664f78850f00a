/*
 * Uses the enum value as an index into a list of names, so each list must keep the order of its
 * enum; `at` throws for a value outside it.
 */
#include "services/analytics/firebase_status.h"

#include <array>

std::string NameOf(FirebaseStatus status) {
    constexpr std::array names{"UnAvailable", "Checking", "Available", "Initialing", "Initialized", "Getting",
                               "Completed",   "Faulted",  "Canceled",  "TimeOut",    "NoInternet",  "UnkownError"};
    return names.at(static_cast<std::size_t>(status));
}

std::string NameOf(DependencyStatus status) {
    constexpr std::array names{"Available", "UnavailableDisabled", "UnavailableOther"};
    return names.at(static_cast<std::size_t>(status));
}
