// Guesses a song's title, artist and id from the path of a file that the player picked.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace FileUtils {

struct SongData {
    std::string name;
    std::string artist;
    std::string fileType;
    std::string filePath;
    std::string fileName;
    std::string id;

    bool operator==(const SongData&) const = default;
};

// Nothing for a blank path; only `filePath` for a file without an extension.
std::optional<SongData> Convert(std::string_view pathFile);

}  // namespace FileUtils
