// Where the game's assets and the player's data are on this computer.
#pragma once

#include <filesystem>
#include <string_view>

std::filesystem::path ExecutablePath();

// Beside the executable, or in ../share/velvet-kite once installed. Throws StartupError.
std::filesystem::path FindAssetsFolder();
std::filesystem::path AppIconIn(const std::filesystem::path& assetsFolder);

// Where the data of programs goes, by the XDG base-directory rules: XDG_DATA_HOME, else .local/share in HOME, else in
// the account's home from the password database. A relative folder would move with the current one, so it counts as
// none. Empty when none is left.
std::filesystem::path UserDataHome(std::string_view xdgDataHome, std::string_view home, std::string_view accountHome);

// The game's folder in the above. Throws StartupError when there is none.
std::filesystem::path DataFolderPath();

// The player's data folder, held for as long as this lives, so that two copies never overwrite each other's progress.
class LockedDataFolder {
public:
    // Throws StartupError when the folder cannot be written to, or another copy holds it.
    LockedDataFolder();
    LockedDataFolder(const LockedDataFolder&) = delete;
    LockedDataFolder& operator=(const LockedDataFolder&) = delete;
    ~LockedDataFolder();

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
    // The lock file's, when there is one to lock.
    int descriptor = -1;
    int folderDescriptor = -1;
};
