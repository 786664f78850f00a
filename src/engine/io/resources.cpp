/*
 * Turns names into paths under the assets folder and reads what is there. Locate checks the name
 * and that the file exists, and the loaders go through it; List makes the same check of a folder's
 * name. A refused name gives the same empty result as a missing file.
 */
#include "engine/io/resources.h"

#include <algorithm>

#include "engine/app.h"

namespace Resources {
namespace {

namespace fs = std::filesystem;

// Tests the parts between slashes one by one: "a/b/c" as "a", then "b", then "c". The first part
// refused refuses the whole name.
bool StaysInside(std::string_view name) {
    const std::size_t slash = name.find('/');
    if (slash == std::string_view::npos) return IsSafeFileName(name);
    return IsSafeFileName(name.substr(0, slash)) && StaysInside(name.substr(slash + 1));
}

}  // namespace

std::optional<fs::path> Locate(std::string_view name, std::string_view extension) {
    if (!StaysInside(name)) return std::nullopt;
    fs::path path = App::AssetsFolder() / name;
    // Joined with += because / would add a separator: "menu" and ".json" must give "menu.json".
    path += extension;
    if (!FileExists(path)) return std::nullopt;
    return path;
}

std::optional<Bytes> LoadBytes(std::string_view name) {
    auto path = Locate(name);
    if (!path) path = Locate(name, ".json");
    if (!path) return std::nullopt;
    try {
        return ReadFile(*path);
    } catch (const std::system_error& failure) {
        Console::Error(failure.what());
        return std::nullopt;
    }
}

std::optional<std::string> LoadText(std::string_view name) {
    const auto bytes = LoadBytes(name);
    if (!bytes) return std::nullopt;
    return AsText(*bytes);
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    std::vector<std::string> names;
    if (!StaysInside(folder)) return names;
    // With an error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    std::error_code missing;
    for (const auto& entry : fs::directory_iterator(App::AssetsFolder() / folder, missing)) {
        // The extension is compared with its dot, as in ".png".
        if (entry.path().extension() == extension) names.push_back(entry.path().stem());
    }
    std::ranges::sort(names);
    return names;
}

std::string DescribeMissing(std::string_view kind, std::string_view name) {
    return "There is no " + std::string(kind) + " with the name [" + std::string(name) +
           "] in any of the Resources folders.\n Check that the spelling of the fileName (without the extension) is "
           "correct or if the file exists in under a Resources folder";
}

}  // namespace Resources
