// What the player is told of a damaged save, and of a save that cannot be written.
#include "base/files.h"
#include "base/kept_file.h"
#include "flow/app/file_troubles.h"
#include "flow/popups/popup_mes_box.h"
#include "flow/texts.h"
#include "tour.h"

namespace {

namespace fs = std::filesystem;

void Damage(const fs::path& file) {
    const Bytes content = ReadFile(file);
    ReplaceFile(file, Bytes(content.begin(), content.begin() + static_cast<std::ptrdiff_t>(content.size() / 2)));
}

// A folder in each name that a draft may take keeps the file from being written.
std::vector<fs::path> DraftNames(const fs::path& file) {
    constexpr int names = 8;
    std::vector<fs::path> drafts{file.string() + ".new"};
    for (int number = 2; number <= names; ++number)
        drafts.emplace_back(file.string() + ".new" + std::to_string(number));
    return drafts;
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

    game.Quit();
    Damage(data / "UserData.gd");
    for (const fs::path& draft : DraftNames(data / "UserData.gd")) fs::create_directory(draft);
    LaunchAndShoot(game, "save_in_memory");
    game.Quit();
    for (const fs::path& draft : DraftNames(data / "UserData.gd")) fs::remove(draft);
    LaunchAndShoot(game, "");
    game.Quit();

    fs::remove(data / "UserData.gd");
    LaunchAndShoot(game, "save_missing");
    game.Quit();

    fs::remove(data / "UserData.gd.backup");
    fs::create_directory(data / "UserData.gd.backup");
    LaunchAndShoot(game, "copy_not_updated");
    fs::remove(data / "UserData.gd.backup");

    // The longest report there is: a save and settings that nothing could keep aside, each in play from its copy.
    // The disk has to refuse links, copies and moves for that, so the box is shown as the launch would show it.
    const auto held = [&data](const char* name) {
        return KeptFile::Reading{.outcome = KeptFile::Outcome::RestoredInMemory,
                                 .file = data / name,
                                 .isHeld = true,
                                 .copyTime = fs::last_write_time(data / name)};
    };
    const KeptFile::Reading save = held("UserData.gd");
    const KeptFile::Reading preferences = held("preferences.json");
    PopupMesBox::instance()->Show(DamageHeading(save, preferences), DamageReport(save, preferences), "", true, {}, {});
    game.WaitFor("MessageBox/OkButton");
    game.Shoot("files_held");
    game.Click("MessageBox/OkButton");

    PopupMesBox::instance()->Show("Reset Data", Localized("ResetFailed"), "", true, {}, {});
    game.WaitFor("MessageBox/OkButton");
    game.Shoot("reset_failed");
    game.Click("MessageBox/OkButton");

    // No file can take the place of a folder.
    fs::remove(data / "UserData.gd");
    fs::create_directory(data / "UserData.gd");
    GameUIManager::SaveUserData();
    game.Step(2);
    game.Shoot("save_failed");
}
