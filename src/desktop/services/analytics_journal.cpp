#include "desktop/services/analytics_journal.h"

#include <optional>

#include "base/console.h"
#include "base/date_time.h"
#include "base/files.h"
#include "base/json_mapping.h"
#include "engine/io/settings.h"
#include "engine/tasks/background_job.h"

using Json = nlohmann::ordered_json;

namespace {

namespace fs = std::filesystem;

// Read as every file of the data folder is, so that a pipe or a device in the journal's place is never opened.
bool EndsWithNewline(const ByteSource& journal) {
    Bytes buffer;
    const ByteView last = journal.Read(journal.Size() - 1, 1, buffer);
    return last.empty() || last[0] == '\n';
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

// Events come in the middle of a run, and are not worth the frames that a flush to the disk would cost. A journal that
// cannot be written stops, and the game goes on without it.
void AnalyticsJournal::Append(const Json& facts) {
    if (!isCollecting) return;
    Json entry{{"time", DateTime::Now().ToString("yyyy-MM-ddTHH:mm:ss.fff")}, {"user", userId}};
    entry.update(facts);
    const fs::path file = folder / fileName;
    try {
        Write(file, JsonMapping::Print(entry) + '\n');
    } catch (const std::system_error& failure) {
        isCollecting = false;
        Console::Warning(std::string("The analytics journal stops: ") + failure.what());
    }
}

void AnalyticsJournal::Write(const fs::path& file, std::string line) const {
    std::optional<ByteSource> journal;
    try {
        journal.emplace(file);
    } catch (const std::system_error& failure) {
        // A journal yet to begin; anything else in its place is refused below as it is here.
        if (failure.code() != std::errc::no_such_file_or_directory) throw;
    }
    const std::uint64_t size = journal ? journal->Size() : 0;
    if (size > 0 && size + line.size() > fullSize) {
        RenameFile(file, folder / previousFileName);
    } else if (size > 0 && !EndsWithNewline(*journal)) {
        // A journal cut short elsewhere keeps its broken tail to itself.
        line.insert(line.begin(), '\n');
    }
    AppendToFile(file, AsBytes(line));
}
