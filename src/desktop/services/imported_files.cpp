#include "desktop/services/imported_files.h"

#include <stdexcept>

#include "base/files.h"
#include "data/www_helper.h"

namespace {

namespace fs = std::filesystem;

// A folder of its own, not a link to one: a copy is never written anywhere but under the data folder.
bool IsAbsentOrFolder(const fs::path& path) {
    const fs::file_status status = fs::symlink_status(path);
    return !fs::exists(status) || fs::is_directory(status);
}

fs::path FreePlace(const fs::path& imports, const std::string& name) {
    if (!IsAbsentOrFolder(imports))
        throw std::runtime_error("The file could not be copied: " + imports.string() + " is not a folder.");
    for (int number = 1;; ++number) {
        fs::path place = imports / std::to_string(number) / name;
        if (IsAbsentOrFolder(place.parent_path()) && !fs::exists(fs::symlink_status(place))) return place;
    }
}

}  // namespace

fs::path ImportFile(const fs::path& source, const std::string& name, const fs::path& dataFolder) {
    const std::string copyName = name.empty() ? source.filename().string() : name;
    if (!FileExists(source)) throw std::runtime_error("That is not a file.");
    if (!IsSafeFileName(copyName)) throw std::runtime_error("The file's name cannot be used. Please rename it.");
    try {
        // No song's audio or notes come near what a download may bring, and the copy is read whole.
        if (fs::file_size(source) > WWWHelper::largestDownloadBytes) throw std::runtime_error("The file is too large.");
        fs::path copy = FreePlace(dataFolder / "imports", copyName);
        fs::create_directories(copy.parent_path());
        ReplaceFile(copy, ReadFile(source, WWWHelper::largestDownloadBytes));
        return copy;
    } catch (const std::system_error& failure) {
        throw std::runtime_error("The file could not be copied: " + failure.code().message() + ".");
    }
}
