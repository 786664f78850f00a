#include "desktop/game_folders.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/files.h"
#include "desktop/startup_error.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* folderName = "velvet-kite";

[[noreturn]] void FailToWrite(const fs::path& folder, std::error_code reason) {
    throw StartupError("The data folder " + folder.string() + " cannot be written to (" + reason.message() +
                       "), so no progress could be saved.");
}

std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::string AccountHome() {
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 4096);
    passwd entry{};
    passwd* found = nullptr;
    constexpr std::size_t largestEntryBytes = 1 << 20;
    while (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE &&
           buffer.size() < largestEntryBytes) {
        buffer.resize(buffer.size() * 2);
    }
    return found && found->pw_dir ? found->pw_dir : "";
}

// A lock needs only an open file. The folder itself is always locked, since it is always there and always a folder;
// and the lock file is locked too, for a copy of an older game that knows only that. It is opened for reading where
// it cannot be written, a link is never followed out of the folder, and O_NONBLOCK keeps a pipe from holding the start
// up. Anything but a regular file under its name is left alone.
int OpenLockFile(const fs::path& folder) {
    constexpr int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    const fs::path lock = folder / ".lock";
    struct stat status {};
    if (lstat(lock.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) return -1;
    for (const int mode : {O_RDWR | O_CREAT, O_RDONLY}) {
        const int descriptor = open(lock.c_str(), mode | flags, 0644);
        if (descriptor < 0) continue;
        if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) return descriptor;
        close(descriptor);
        break;
    }
    return -1;
}

// False when another process holds it. Any other failure means a file system without locks, which is no reason not
// to play.
bool Lock(int descriptor) {
    return descriptor < 0 || flock(descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

}  // namespace

fs::path ExecutablePath() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored);
}

fs::path FindAssetsFolder() {
    const fs::path home = ExecutablePath().parent_path();
    const fs::path beside = home / "assets";
    const fs::path installed = home.parent_path() / "share" / folderName / "assets";
    for (const fs::path& folder : {beside, installed}) {
        if (FileExists(folder / "settings.json")) return folder;
    }
    throw StartupError("The game's assets are missing. They belong in " + beside.string() + " or in " +
                       installed.string() + ".");
}

fs::path AppIconIn(const fs::path& assetsFolder) {
    return assetsFolder / "sprites/app_icon.png";
}

fs::path UserDataHome(std::string_view xdgDataHome, std::string_view home, std::string_view accountHome) {
    if (fs::path(xdgDataHome).is_absolute()) return xdgDataHome;
    for (const fs::path chosen : {home, accountHome}) {
        if (chosen.is_absolute()) return chosen / ".local/share";
    }
    return {};
}

fs::path DataFolderPath() {
    const auto variable = [](const char* name) -> std::string_view {
        const char* value = std::getenv(name);
        return value ? value : "";
    };
    const fs::path home = UserDataHome(variable("XDG_DATA_HOME"), variable("HOME"), AccountHome());
    if (home.empty()) {
        throw StartupError(
            "There is no home folder to keep the game's progress in. Set HOME to one, or XDG_DATA_HOME "
            "to the folder for the data of programs.");
    }
    return home / folderName;
}

LockedDataFolder::LockedDataFolder() : path(DataFolderPath()) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error) FailToWrite(path, error);
    if (access(path.c_str(), W_OK | X_OK) != 0) FailToWrite(path, LastError());

    // The kernel drops the locks with the process, so a crash leaves nothing to clean up.
    folderDescriptor = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderDescriptor < 0) FailToWrite(path, LastError());
    descriptor = OpenLockFile(path);
    if (!Lock(folderDescriptor) || !Lock(descriptor)) {
        close(folderDescriptor);
        if (descriptor >= 0) close(descriptor);
        throw StartupError("The game is already running with the data folder " + path.string() + ".");
    }
}

LockedDataFolder::~LockedDataFolder() {
    if (descriptor >= 0) close(descriptor);
    close(folderDescriptor);
}
