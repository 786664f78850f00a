// Where the game's assets and the player's data are on this computer.
#pragma once

#include <filesystem>

std::filesystem::path ExecutablePath();

// Beside the executable, or in ../share/velvet-kite once installed. Throws StartupError.
std::filesystem::path FindAssetsFolder();
std::filesystem::path AppIconIn(const std::filesystem::path& assetsFolder);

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
    int descriptor = -1;
};
