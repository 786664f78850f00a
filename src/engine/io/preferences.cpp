#include "engine/io/preferences.h"

#include <cmath>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/files.h"
#include "base/shared_state.h"
#include "engine/app.h"
#include "engine/io/disk_writer.h"

namespace Preferences {
namespace {

using Json = nlohmann::json;

std::filesystem::path FilePath() {
    return App::DataFolder() / "preferences.json";
}

Json ReadValues() {
    try {
        Json values = Json::parse(ReadFile(FilePath()), nullptr, false);
        if (values.is_object()) return values;
        Console::Warning("The preferences are damaged; the defaults are used.");
    } catch (const std::system_error&) {
        // Nothing has been stored yet.
    }
    return Json::object();
}

struct Store {
    Json values = ReadValues();
    bool hasChanged = false;
};

struct Listeners {
    Event<> onDeleteAll;
};

const Json& Find(const std::string& key) {
    static const Json absent;
    const Json& values = Shared<Store>().values;
    const auto found = values.find(key);
    return found == values.end() ? absent : *found;
}

void Set(const std::string& key, Json value) {
    Store& store = Shared<Store>();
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
    Shared<Store>() = {Json::object(), true};
    Shared<Listeners>().onDeleteAll.Raise();
}

Event<>& OnDeleteAll() {
    return Shared<Listeners>().onDeleteAll;
}

void Save() {
    Store& store = Shared<Store>();
    if (!std::exchange(store.hasChanged, false)) return;
    const std::string text = store.values.dump(2, ' ', false, Json::error_handler_t::replace);
    DiskWriter::Replace(FilePath(), Bytes(text.begin(), text.end()), [](const std::string& failure) {
        if (failure.empty()) return;
        Shared<Store>().hasChanged = true;
        Console::Error("The preferences were not saved: " + failure);
    });
}

}  // namespace Preferences
