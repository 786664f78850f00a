/*
 * Holds the settings as one JSON object in memory, read from the file at the first use of any of
 * them. The getters look only there, and the setters change it and mark it as changed. Save turns
 * a marked store into text and gives that to DiskWriter, so later changes do not touch a write
 * under way. If the write fails, its answer marks the store again, and the next Save retries.
 */
#include "engine/io/preferences.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/files.h"
#include "base/kept_file.h"
#include "base/shared_state.h"
#include "engine/app.h"
#include "engine/io/disk_writer.h"

namespace Preferences {
namespace {

using Json = nlohmann::json;

// Far more than every key that the game stores, with the id of each of thousands of songs.
constexpr std::uint64_t largestFileBytes = 4 << 20;

std::filesystem::path FilePath() {
    return App::DataFolder() / "preferences.json";
}

struct Store {
    Json values = Json::object();
    bool hasChanged = false;
    KeptFile::Reading reading;
};

Store ReadStore() {
    Store store;
    store.reading = KeptFile::Read(FilePath(), largestFileBytes, [&store](ByteView content) {
        // With exceptions off, bad JSON parses to a discarded value, which is no object and is
        // refused like a bare number or a list. The store is assigned only after this check, so
        // refused content leaves it empty.
        Json values = Json::parse(content, nullptr, false);
        if (!values.is_object()) throw std::runtime_error("not a JSON object");
        store.values = std::move(values);
    });
    if (store.reading.outcome == KeptFile::Outcome::Lost)
        Console::Warning("The preferences are damaged; the defaults are used.");
    // Their next save tries again to put them in the file's place.
    if (store.reading.outcome == KeptFile::Outcome::RestoredInMemory) store.hasChanged = true;
    return store;
}

Store& TheStore() {
    struct Holder {
        // The file is read by this initialiser, when the Holder is made, and not again at each
        // call.
        Store store = ReadStore();
    };
    return Shared<Holder>().store;
}

struct Listeners {
    Event<> onDeleteAll;
};

const Json& Find(const std::string& key) {
    // A missing key reads as null, so callers need no separate case for it: null is neither number
    // nor string, and each getter gives its fallback.
    static const Json absent;
    const Json& values = TheStore().values;
    const auto found = values.find(key);
    return found == values.end() ? absent : *found;
}

void Set(const std::string& key, Json value) {
    Store& store = TheStore();
    // JSON compares 1 and 1.0 as equal, yet GetInt takes only the first and GetFloat only the
    // second, so a change of type must count as well. The old value is needed here, before the
    // next line overwrites it.
    store.hasChanged |= Find(key) != value || Find(key).is_number_float() != value.is_number_float();
    store.values[key] = std::move(value);
}

}  // namespace

bool Has(const std::string& key) {
    return !Find(key).is_null();
}

int GetInt(const std::string& key, int fallback) {
    const Json& value = Find(key);
    return value.is_number_integer() ? value.get<int>() : fallback;
}

float GetFloat(const std::string& key, float fallback) {
    const Json& value = Find(key);
    // A number such as 1e300 in the file is valid JSON but beyond a float, and gives the fallback.
    const bool fits = value.is_number_float() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max();
    return fits ? value.get<float>() : fallback;
}

std::string GetString(const std::string& key, const std::string& fallback) {
    const Json& value = Find(key);
    return value.is_string() ? value.get<std::string>() : fallback;
}

void SetInt(const std::string& key, int value) {
    Set(key, value);
}

void SetFloat(const std::string& key, float value) {
    Set(key, value);
}

void SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

void DeleteAll() {
    // Marked as changed even if nothing was stored, so that the next Save does replace the file.
    TheStore() = {Json::object(), true, {}};
    try {
        KeptFile::ForgetCopy(FilePath());
    } catch (const std::system_error& failure) {
        // The emptied file, saved next, reads well and so takes the copy's place at the next launch.
        Console::Error(std::string("The preferences' copy stays: ") + failure.what());
    }
    // Raised last, so that a listener that reads a value again finds the store already empty.
    Shared<Listeners>().onDeleteAll.Raise();
}

Event<>& OnDeleteAll() {
    return Shared<Listeners>().onDeleteAll;
}

const KeptFile::Reading& Reading() {
    return TheStore().reading;
}

void Save() {
    Store& store = TheStore();
    if (!store.hasChanged) return;
    // Damaged, and with no other place to keep it in: the player is told so at launch.
    if (!KeptFile::MayReplace(FilePath()))
        return Console::Error("The preferences are not saved over the damaged file.");
    // Cleared before the write is handed over: a Set made while it is under way marks the store
    // anew, and success must not wipe that mark.
    store.hasChanged = false;
    // Text that is not valid UTF-8 gets replacement characters; by default dump would throw and
    // nothing would be saved.
    const std::string text = store.values.dump(2, ' ', false, Json::error_handler_t::replace);
    DiskWriter::Replace(FilePath(), Bytes(text.begin(), text.end()), [](const std::string& failure) {
        if (failure.empty()) return KeptFile::NoteWritten(FilePath());
        TheStore().hasChanged = true;
        Console::Error("The preferences were not saved: " + failure);
    });
}

}  // namespace Preferences
