#include "flow/editor/song_files.h"

#include <algorithm>

#include "base/number_format.h"
#include "data/debug_mode.h"
#include "data/www_helper.h"
#include "engine/app.h"
#include "songs/song_file_names.h"

namespace {

using Path = std::filesystem::path;

// With ".." and links resolved. Empty when that cannot be done.
Path RealPath(const Path& path) {
    std::error_code ignored;
    return std::filesystem::weakly_canonical(path, ignored);
}

bool IsInDataFolder(const Path& realPath) {
    const Path relative = realPath.lexically_relative(RealPath(App::DataFolder()));
    return !relative.empty() && relative != "." && *relative.begin() != "..";
}

bool IsUsed(const UserData& player, const Path& realPath) {
    return std::ranges::any_of(player.tracks, [&](const TrackPtr& track) {
        return std::ranges::count(FilesOf(*track), realPath, RealPath) > 0;
    });
}

}  // namespace

std::vector<Path> FilesOf(const Track& track) {
    std::vector<Path> files;
    const auto add = [&](const std::string& address, const std::string& cacheName) {
        if (address.empty()) return;
        const bool isDownload = WWWHelper::IsDownloadAddress(address);
        files.push_back(isDownload ? WWWHelper::FileNameToPath(cacheName) : Path(address));
    };
    add(track.urlAudio, CachedAudioName(track.id));
    add(track.urlMidi, CachedNotesName(track.id));
    return files;
}

std::string FreeNoteFileStem(const UserData& player, const std::string& id) {
    std::string stem = id;
    for (int number = 2; IsUsed(player, RealPath(App::DataFolder() / (stem + ".mid"))); ++number) {
        stem = id + "-" + ToText(number);
    }
    return stem;
}

void DeleteUnusedFiles(const UserData& player, const std::vector<Path>& files) {
    for (const Path& file : files) {
        const Path real = RealPath(file);
        if (!FileExists(real) || !IsInDataFolder(real) || IsUsed(player, real)) continue;
        std::error_code failure;
        std::filesystem::remove(real, failure);
        if (failure) DebugMode::LogError("[UIStageEdit] Delete: " + failure.message());
        // An import has a folder to itself. Any other is not empty, and stays.
        if (IsInDataFolder(real.parent_path())) std::filesystem::remove(real.parent_path(), failure);
    }
}
