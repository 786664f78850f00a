// What the player is told of a damaged save, and of a save that cannot be written.
#include "base/files.h"
#include "tour.h"

namespace {

namespace fs = std::filesystem;

void Damage(const fs::path& file) {
    const Bytes content = ReadFile(file);
    ReplaceFile(file, Bytes(content.begin(), content.begin() + static_cast<std::ptrdiff_t>(content.size() / 2)));
}

// Without a name, no picture is taken.
void LaunchAndShoot(Tour& game, const std::string& name) {
    game.Launch();
    game.WaitFor("MessageBox/OkButton");
    if (!name.empty()) game.Shoot(name);
    game.Click("MessageBox/OkButton");
    game.WaitForSongList();
    game.WaitForToastToGo();
}

}  // namespace

void VisitSavedFiles(Tour& game) {
    const fs::path& data = game.dataFolder.Path();
    game.LaunchAsReturningPlayer();
    game.Quit();
    Damage(data / "UserData.gd");
    Damage(data / "preferences.json");
    LaunchAndShoot(game, "save_restored");

    game.Quit();
    Damage(data / "UserData.gd");
    Damage(data / "UserData.gd.backup");
    LaunchAndShoot(game, "save_lost");

    game.Quit();
    Damage(data / "preferences.json");
    LaunchAndShoot(game, "settings_damaged");

    // A folder in the draft's place keeps the copy from being written back.
    game.Quit();
    Damage(data / "UserData.gd");
    fs::create_directory(data / "UserData.gd.new");
    LaunchAndShoot(game, "save_in_memory");
    game.Quit();
    fs::remove(data / "UserData.gd.new");
    LaunchAndShoot(game, "");
    game.Quit();

    fs::remove(data / "UserData.gd.backup");
    fs::create_directory(data / "UserData.gd.backup");
    LaunchAndShoot(game, "copy_not_updated");
    fs::remove(data / "UserData.gd.backup");

    // No file can take the place of a folder.
    fs::remove(data / "UserData.gd");
    fs::create_directory(data / "UserData.gd");
    GameUIManager::SaveUserData();
    game.Step(2);
    game.Shoot("save_failed");
}
