#include "desktop/services/analytics_journal.h"

#include <fstream>

#include "base/date_time.h"
#include "base/files.h"
#include "base/json_mapping.h"
#include "engine/io/settings.h"
#include "engine/tasks/background_job.h"

using Json = nlohmann::ordered_json;

namespace {

bool EndsWithNewline(const std::filesystem::path& file) {
    std::ifstream journal(file, std::ios::binary | std::ios::ate);
    char last = '\n';
    journal.seekg(-1, std::ios::end);
    journal.get(last);
    return last == '\n';
}

}  // namespace

void AnalyticsJournal::CheckDependencies(const std::function<void(DependencyStatus)>& answer) {
    BackgroundWork::Start([answer](const std::stop_token&) { answer(DependencyStatus::Available); });
}

void AnalyticsJournal::EnableCollection() {
    isCollecting = Settings::IsOn("analytics.journal");
}

void AnalyticsJournal::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    Json values = Json::object();
    for (const AnalyticsParameter& parameter : parameters) {
        std::visit([&](const auto& value) { values[parameter.key] = value; }, parameter.value);
    }
    Append({{"event", name}, {"parameters", values}});
}

void AnalyticsJournal::SetUserProperty(const std::string& name, const std::string& value) {
    Append({{"property", name}, {"value", value}});
}

// Events come in the middle of a run, and are not worth the frames that a flush to the disk would cost.
void AnalyticsJournal::Append(const Json& facts) const {
    if (!isCollecting) return;
    Json entry{{"time", DateTime::Now().ToString("yyyy-MM-ddTHH:mm:ss.fff")}, {"user", userId}};
    entry.update(facts);
    std::string line = JsonMapping::Print(entry) + '\n';

    const std::filesystem::path file = folder / fileName;
    std::error_code absent;
    const std::uintmax_t size = std::filesystem::file_size(file, absent);
    if (!absent && size + line.size() > fullSize) {
        std::filesystem::rename(file, folder / previousFileName);
    } else if (!absent && size > 0 && !EndsWithNewline(file)) {
        // A journal cut short elsewhere keeps its broken tail to itself.
        line.insert(line.begin(), '\n');
    }
    AppendToFile(file, AsBytes(line));
}
