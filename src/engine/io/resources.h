// The files packaged with the game, by name: a path within the assets folder, which it cannot leave.
#pragma once

#include <optional>

#include "base/files.h"

namespace Resources {

// The file `name` + `extension`, when it is packaged.
std::optional<std::filesystem::path> Locate(std::string_view name, std::string_view extension = "");

// The file of exactly this name, or else the one with ".json" after it.
std::optional<Bytes> LoadBytes(std::string_view name);
std::optional<std::string> LoadText(std::string_view name);

// The names, without folder and extension, of a folder's files with this extension; sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

// For the log. `kind` is what was looked for, such as "sound file".
std::string DescribeMissing(std::string_view kind, std::string_view name);

}  // namespace Resources
