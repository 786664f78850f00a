/*
 * Answers for a dotted key with its override, if there is one, or else from the packaged settings
 * file, always as text.
 */
#include "engine/io/settings.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "base/shared_state.h"
#include "engine/io/resources.h"

namespace Settings {
namespace {

using Json = nlohmann::json;

struct File {
    // A missing file counts as an empty object. A damaged one gives a discarded value, in which no
    // key is found.
    Json values = Json::parse(Resources::LoadText("settings").value_or("{}"), nullptr, false);
};

struct Overrides {
    std::map<std::string, std::string> texts;
};

}  // namespace

std::string Text(const std::string& key) {
    const auto& overrides = Shared<Overrides>().texts;
    if (const auto found = overrides.find(key); found != overrides.end()) return found->second;

    // "audio.volume" becomes the JSON pointer "/audio/volume", so each dot steps into a nested
    // object.
    std::string path = "/" + key;
    std::ranges::replace(path, '.', '/');
    const Json::json_pointer pointer(path);
    const Json& values = Shared<File>().values;
    if (!values.contains(pointer)) return "";
    const Json& value = values[pointer];
    // Values of other types come as their JSON text, so IsOn accepts both true and "true".
    return value.is_string() ? value.get<std::string>() : value.dump();
}

bool IsOn(const std::string& key) {
    return Text(key) == "true";
}

void Override(const std::string& key, const std::string& text) {
    Shared<Overrides>().texts[key] = text;
}

}  // namespace Settings
