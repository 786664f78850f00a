#include "songs/file_utils.h"

#include "base/text.h"

namespace FileUtils {

std::optional<SongData> Convert(std::string_view pathFile) {
    if (Trim(pathFile).empty()) return std::nullopt;

    SongData song{.filePath = std::string(pathFile)};
    const auto dotted = Split(Split(pathFile, '/').back(), '.');
    if (dotted.size() < 2) return song;
    song.fileType = Trim(dotted.back());

    const std::string dashed = Trim(Replace(dotted.front(), "_", "-"));
    song.fileName = Trim(Replace(dashed, "-", " "));

    const auto pieces = Split(dashed, '-');
    song.name = Trim(pieces.front());
    if (pieces.size() > 1) song.artist = Trim(pieces.back());

    for (const std::string& word : Split(Replace(dashed, "-", ""), ' ')) song.id += Trim(word);
    return song;
}

}  // namespace FileUtils
