// The state of the analytics and remote-configuration bridge, and the answers of its fetches.
#pragma once

#include <string>

#include "services/platform/analytics_service.h"

enum class FirebaseStatus {
    UnAvailable = 0,
    Checking = 1,
    Available = 2,
    Initialing = 3,
    Initialized = 4,
    Getting = 5,
    Completed = 6,
    Faulted = 7,
    Canceled = 8,
    TimeOut = 9,
    NoInternet = 10,
    UnkownError = 11,
};

std::string NameOf(FirebaseStatus status);
std::string NameOf(DependencyStatus status);
