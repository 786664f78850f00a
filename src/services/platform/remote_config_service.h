// The outside service that hands out tuning values. This base has none to give.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "base/date_time.h"

using RemoteValues = std::map<std::string, std::string>;

struct FetchResult {
    enum class Outcome { Success, Canceled, Faulted, Throttled, Error, NoReason, Pending };

    Outcome outcome = Outcome::Success;
    RemoteValues values;
    // When the values were fetched, or when a throttle ends.
    DateTime time;
};

class RemoteConfigService {
public:
    virtual ~RemoteConfigService() = default;

    // Values younger than `cacheAge` need not be fetched again. May answer on any thread.
    virtual void Fetch(TimeSpan /*cacheAge*/, const std::function<void(FetchResult)>& answer) {
        answer({.time = DateTime::Now()});
    }
};
