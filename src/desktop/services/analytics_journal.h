// Analytics that never leave the computer: one line of JSON an event, in the data folder.
#pragma once

#include <filesystem>

#include <nlohmann/json_fwd.hpp>

#include "services/platform/analytics_service.h"

// A full journal replaces the previous one and a new one begins, so the two never hold more than twice `fullSize`.
class AnalyticsJournal : public AnalyticsService {
public:
    static constexpr const char* fileName = "analytics.jsonl";
    static constexpr const char* previousFileName = "analytics.previous.jsonl";
    static constexpr std::size_t fullSize = 512 << 10;

    explicit AnalyticsJournal(std::filesystem::path folder) : folder(std::move(folder)) {}

    void CheckDependencies(const std::function<void(DependencyStatus)>& answer) override;
    // Unless the setting "analytics.journal" is off.
    void EnableCollection() override;
    // A journal that cannot be written, or that something other than a file holds the place of, stops for the rest of
    // the launch and says so on the console.
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetUserId(const std::string& id) override { userId = id; }

private:
    void Append(const nlohmann::ordered_json& facts);
    // Throws std::system_error.
    void Write(const std::filesystem::path& file, std::string line) const;

    std::filesystem::path folder;
    bool isCollecting = false;
    std::string userId;
};
