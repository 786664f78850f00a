// Each file of the data folder as something other than what it seems: a launch, a save, a reset and a relaunch, each in
// a process that is ended when it waits too long.
#include "journeys/odd_files.h"

#include <algorithm>
#include <map>
#include <optional>

#include <unistd.h>

#include "base/text.h"
#include "data/save_format.h"
#include "desktop/game_folders.h"
#include "desktop/startup_error.h"
#include "engine/controls/button.h"
#include "engine/controls/text.h"
#include "engine/io/preferences.h"
#include "flow/popups/popup_mes_box.h"
#include "journeys/journey.h"
#include "support/failing_disk.h"
#include "support/forked_rows.h"

namespace {

namespace fs = std::filesystem;
using State = UIAnimation::State;

// Longer than any launch takes under the sanitizers, and short enough that a player would not wait for it.
constexpr unsigned launchSeconds = 10;
constexpr unsigned playSeconds = 60;
constexpr int latency = 120;

enum class Kind { File, Copy, Lock };

struct GameFile {
    const char* name;
    Kind kind;
    // What the message says once this file's copy has come back, and when it could not yet be written.
    const char* restored = "";
    const char* inMemory = "";
};

const GameFile gameFiles[] = {
    {"UserData.gd", Kind::File, "has been brought back", "could not yet be written back"},
    {"UserData.gd.backup", Kind::Copy},
    {"preferences.json", Kind::File, "have been brought back", "could not yet be written back"},
    {"preferences.json.backup", Kind::Copy},
    {".lock", Kind::Lock},
};

// What a real file system answers for it, during the first launch.
std::vector<FailingDisk::Refusal> RefusalsOf(Oddity oddity, const std::string& name) {
    switch (oddity) {
        // Owned by another, and mode 0600: under protected hard links not even a second name is given.
        case Oddity::Unreadable: return {{"open", EACCES, name}, {"linkat", EPERM, name}};
        case Oddity::ReadOnly: return {{"open", EACCES, name, 1}};
        case Oddity::NoLinks: return {{"linkat", EPERM}};
        case Oddity::NoLinksFull: return {{"linkat", EPERM}, {"write", ENOSPC}};
        default: return {};
    }
}

// Whether the oddity leaves bytes of the file in its place, which may hold progress.
bool HoldsBytes(Oddity oddity) {
    return oddity == Oddity::Unreadable || oddity == Oddity::NoLinks || oddity == Oddity::NoLinksFull ||
           oddity == Oddity::ReadOnly;
}

// Something in a copy's place that the game cannot replace: it says so once, and again after a reset, which forgets
// that it was told.
bool IsStuckCopy(const GameFile& file, Oddity oddity) {
    return file.kind == Kind::Copy && (oddity == Oddity::Pipe || oddity == Oddity::Folder);
}

// What the first launch says: empty for no message at all.
std::vector<std::string> ToldOf(const GameFile& file, Oddity oddity, const fs::path& path) {
    std::vector<std::string> told;
    if (file.kind == Kind::File && oddity != Oddity::LinkToFile) {
        told = {oddity == Oddity::NoLinksFull ? file.inMemory : file.restored, path.string() + ".unreadable"};
    }
    if (IsStuckCopy(file, oddity)) told = {"could not update the copy", path.string()};
    // No copy can be refreshed on a full disk.
    if (oddity == Oddity::NoLinksFull) told.emplace_back("could not update the copy");
    return told;
}

// One row, in the process that runs it: what went wrong, a line each.
class OddFileRun {
public:
    OddFileRun(const GameFile& file, Oddity oddity) : file(file), oddity(oddity) {}

    std::vector<std::string> Run() {
        try {
            Prepare();
            FirstLaunch();
            PlayASong();
            Relaunch();
            Reset();
        } catch (const std::exception& failure) {
            faults.push_back(std::string("stopped: ") + failure.what());
        }
        Expect(Listing(outside.Path()) == outsideBefore || oddity == Oddity::LinkToFile,
               "something was written outside the data folder");
        Expect(AreDevicesThere(), "a device was replaced");
        return faults;
    }

private:
    void Expect(bool holds, const std::string& fault) {
        if (!holds) faults.push_back(fault);
    }

    fs::path Data() const { return game.dataFolder.Path(); }
    fs::path Path() const { return Data() / file.name; }

    void Prepare() {
        game.StoreProgress([](UserData& record) { record.stages[1]->rank = 3; });
        game.StorePreferences([] { Preferences::SetInt("latency", latency); });
        // So that each copy holds what its file holds.
        game.LaunchToSongList();
        game.Quit();
        // As an earlier launch leaves it.
        if (file.kind == Kind::Lock) ReplaceFile(Path(), {});
        const Bytes original = FileExists(Path()) ? ReadFile(Path()) : Bytes();
        if (!HoldsBytes(oddity)) fs::remove(Path());
        outside.MakeOdd(Path(), oddity, original);
        switch (oddity) {
            case Oddity::NoLinks:
            case Oddity::NoLinksFull:
                // Damaged, so that it must be kept aside.
                ReplaceFile(Path(), Bytes(original.begin(), original.begin() + original.size() / 2));
                break;
            default: break;
        }
        if (HoldsBytes(oddity) && file.kind == Kind::File) heldBytes = ReadFile(Path());
        outsideBefore = Listing(outside.Path());
    }

    // The data folder is found and locked as the game does it, through the variable that names it.
    void Lock() {
        fs::remove(home.Path() / "velvet-kite");
        fs::create_directory_symlink(Data(), home.Path() / "velvet-kite");
        setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
        lock.emplace();
        bool isRefused = false;
        try {
            LockedDataFolder second;
        } catch (const StartupError& refusal) {
            isRefused = Contains(refusal.what(), "already running");
        }
        Expect(isRefused, "a second copy of the game could take the data folder");
    }

    // The launch's message, which it then closes; empty when there is none.
    std::string Launch() {
        alarm(launchSeconds);
        Lock();
        game.Launch();
        game.Run(1);
        alarm(0);
        const PopupMesBox& box = *GameRig::Manager().popupMesBox;
        std::string told;
        if (box.anim->state != State::IsHide) {
            told = Replace(box.title->text, "\u2060", "");
            game.WaitFor(box.okButton->Object().name).Click();
        }
        if (game.IsRunReady()) GameRig::Manager().BackFromGamePlay();
        game.WaitForSongList();
        return told;
    }

    void Quit() {
        game.Quit();
        lock.reset();
    }

    void FirstLaunch() {
        std::string told;
        {
            const FailingDisk disk(RefusalsOf(oddity, file.name));
            told = Launch();
        }
        const std::vector<std::string> expected = ToldOf(file, oddity, Path());
        Expect(expected.empty() == told.empty(), "the launch said \"" + told + "\"");
        for (const std::string& fragment : expected) {
            Expect(Contains(told, fragment), "the launch did not say \"" + fragment + "\" but \"" + told + "\"");
        }
        ExpectProgress(3, 0);
    }

    void PlayASong() {
        alarm(playSeconds);
        game.OpenSong(1);
        game.Play();
        game.WaitFor("GameOver/BackButton").Click();
        game.WaitForSongList();
        alarm(0);
        Quit();
        if (heldBytes) Expect(IsKept(*heldBytes), "the bytes that were in its place are gone");
    }

    void Relaunch() {
        const std::string told = Launch();
        Expect(told.empty(), "the relaunch said \"" + told + "\"");
        ExpectProgress(3, 3);
        if (oddity == Oddity::LinkToFile && file.kind != Kind::Lock) {
            Expect(fs::is_symlink(Path()), "the link gave way to a file");
        }
    }

    void Reset() {
        alarm(playSeconds);
        GameRig::Manager().ResetGameData(true);
        game.WaitFor(GameRig::Manager().popupMesBox->okButton->Object().name).Click();
        game.RunUntil([] { return GameRig::Manager().splashCanvas->state == State::IsShow; });
        game.RunUntil([] { return GameRig::Manager().splashCanvas->state == State::IsHide; });
        alarm(0);
        Expect(GameRig::Manager().popupMesBox->anim->state == State::IsHide, "the reset said it could not");
        Quit();
        Expect(!IsKept(saved), "the progress is still in a file of the folder");
        if (oddity == Oddity::LinkToFile && file.name == std::string("UserData.gd")) {
            Expect(fs::is_symlink(Path()), "the reset took the link away");
            const UserData record = DecodeSave(ReadFile(Path()));
            Expect(std::ranges::none_of(record.stages, [](const StagePtr& row) { return row->rank > 0; }),
                   "the reset left progress where the link leads");
        }
        const std::string told = Launch();
        Expect(told.empty() != IsStuckCopy(file, oddity), "the launch after the reset said \"" + told + "\"");
        ExpectProgress(0, 0);
        Quit();
    }

    void ExpectProgress(int firstStars, int secondStars) {
        const std::string when = " on launch " + std::to_string(++launches);
        Expect(GameRig::Song(0).rank == firstStars,
               "the first song has " + std::to_string(GameRig::Song(0).rank) + " stars" + when);
        Expect(GameRig::Song(1).rank == secondStars,
               "the second song has " + std::to_string(GameRig::Song(1).rank) + " stars" + when);
        const bool isReset = firstStars == 0;
        Expect((Preferences::GetInt("latency") == latency) != isReset, "the latency is wrong" + when);
        if (secondStars > 0) saved = ReadFile(Data() / "UserData.gd");
    }

    // In a regular file of the data folder.
    bool IsKept(const Bytes& bytes) const {
        if (bytes.empty()) return false;
        for (const auto& entry : fs::directory_iterator(Data())) {
            if (fs::is_regular_file(fs::symlink_status(entry.path())) && ReadFile(entry.path()) == bytes) return true;
        }
        return false;
    }

    const GameFile& file;
    const Oddity oddity;
    GameRig game;
    Elsewhere outside;
    TemporaryFolder home;
    std::map<std::string, std::string> outsideBefore;
    std::optional<Bytes> heldBytes;
    Bytes saved;
    std::optional<LockedDataFolder> lock;
    int launches = 0;
    std::vector<std::string> faults;
};

struct Row {
    const GameFile* file;
    Oddity oddity;
    std::string Name() const { return std::string(file->name) + " as " + Named(oddity); }
};

std::vector<Row> Rows() {
    std::vector<Row> rows;
    for (const GameFile& file : gameFiles) {
        for (int oddity = 0; oddity <= static_cast<int>(Oddity::NoLinksFull); ++oddity) {
            rows.push_back({&file, static_cast<Oddity>(oddity)});
        }
    }
    rows.push_back({&gameFiles[4], Oddity::ReadOnly});
    return rows;
}

TEST(OddFiles, NoneCostsProgressHangsALaunchWritesOutsideTheFolderOrGoesUntold) {
    const std::vector<Row> rows = Rows();
    const std::vector<std::string> reports = RunForked(rows.size(), [&rows](std::size_t row) {
        std::string report;
        for (const std::string& fault : OddFileRun(*rows[row].file, rows[row].oddity).Run()) report += fault + "\n";
        return report;
    });
    for (std::size_t row = 0; row < rows.size(); ++row) {
        EXPECT_TRUE(reports[row].empty()) << rows[row].Name() << ":\n" << reports[row];
    }
}

}  // namespace
