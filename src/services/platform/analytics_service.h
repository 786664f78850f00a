// The outside service that takes analytics events. This base is one that cannot run on the device.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

using AnalyticsValue = std::variant<std::int64_t, double, std::string>;

struct AnalyticsParameter {
    std::string key;
    AnalyticsValue value;

    bool operator==(const AnalyticsParameter&) const = default;
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableOther };

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    // May answer on any thread.
    virtual void CheckDependencies(const std::function<void(DependencyStatus)>& answer) {
        answer(DependencyStatus::UnavailableOther);
    }

    virtual void EnableCollection() {}
    virtual void LogEvent(const std::string& /*name*/, const AnalyticsParameters& /*parameters*/) {}
    virtual void SetUserId(const std::string& /*id*/) {}
    virtual void SetUserProperty(const std::string& /*name*/, const std::string& /*value*/) {}
};
