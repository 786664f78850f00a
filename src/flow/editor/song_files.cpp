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

// The folder's links are resolved, and the file's own is not: removing a link must never remove what it points to.
Path RealFolderOf(const Path& path) {
    const Path plain = path.lexically_normal();
    if (!plain.has_filename() || plain.filename() == "..") return {};
    const Path folder = RealPath(plain.parent_path().empty() ? "." : plain.parent_path());
    return folder.empty() ? Path() : folder / plain.filename();
}

bool IsAllDigits(const std::string& text) {
    return !text.empty() && std::ranges::all_of(text, [](unsigned char c) { return c >= '0' && c <= '9'; });
}

// The data folder holds the game's own files beside those of songs. Of these, a song's are its downloads and the
// note files that it created, which lie directly in the folder, and the copies of the player's files, which lie in a
// numbered folder of their own under "imports".
bool IsSongFilePlace(const Path& file) {
    const Path data = RealPath(App::DataFolder());
    const Path folder = file.parent_path();
    if (folder == data) return file.extension() == ".mp3" || file.extension() == ".mid";
    return folder.parent_path() == data / "imports" && IsAllDigits(folder.filename());
}

bool IsPlainFile(const Path& file) {
    std::error_code failure;
    return std::filesystem::symlink_status(file, failure).type() == std::filesystem::file_type::regular;
}

bool IsUsed(const UserData& player, const Path& realPath) {
    return std::ranges::any_of(player.tracks, [&](const TrackPtr& track) {
        return std::ranges::count(FilesOf(*track), realPath, RealPath) > 0;
    });
}

void RemoveEmptyImportFolder(const Path& folder) {
    if (folder.parent_path().filename() != "imports") return;
    std::error_code notEmpty;
    std::filesystem::remove(folder, notEmpty);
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
    std::erase(files, Path());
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
    for (const Path& named : files) {
        const Path file = RealFolderOf(named);
        if (file.empty() || !IsSongFilePlace(file) || !IsPlainFile(file) || IsUsed(player, file)) continue;
        std::error_code failure;
        std::filesystem::remove(file, failure);
        if (failure) DebugMode::LogError("[UIStageEdit] Delete: " + failure.message());
        RemoveEmptyImportFolder(file.parent_path());
    }
}
