// The analytics journal of a data folder, as far as it has been written.
#pragma once

#include <fstream>

#include <nlohmann/json.hpp>

#include "desktop/services/analytics_journal.h"

inline std::vector<nlohmann::ordered_json> JournalLines(const std::filesystem::path& dataFolder) {
    std::vector<nlohmann::ordered_json> lines;
    std::ifstream journal(dataFolder / AnalyticsJournal::fileName);
    for (std::string line; std::getline(journal, line) && !journal.eof();) {
        lines.push_back(nlohmann::ordered_json::parse(line));
    }
    return lines;
}
