// The rest of the data folder as something other than what it seems: the analytics journal, the remote configuration
// and its cache, a song's downloads and their drafts, the drafts of the save and the preferences. Each row launches,
// plays a downloaded song, saves and relaunches, in a process that is ended when it waits too long.
#include <algorithm>
#include <optional>

#include <unistd.h>

#include "base/text.h"
#include "desktop/services/analytics_journal.h"
#include "desktop/services/desktop_services.h"
#include "engine/io/preferences.h"
#include "engine/io/settings.h"
#include "journeys/journey.h"
#include "journeys/odd_files.h"
#include "music/music_manager.h"
#include "support/failing_disk.h"
#include "support/forked_rows.h"
#include "support/http_test_server.h"

namespace {

namespace fs = std::filesystem;

// Longer than any launch takes under the sanitizers, and short enough that a player would not wait for it.
constexpr unsigned launchSeconds = 10;
constexpr unsigned playSeconds = 60;
constexpr int guest = 1;
constexpr int latency = 120;

enum class Kind {
    // Appended to while the game runs; it stops, and says so, when it cannot be.
    Journal,
    // Read at each launch, when it is a file.
    Read,
    // Written at each launch, and read at the next.
    Cache,
    // The song's own downloads: played from where they are, or downloaded again.
    Download,
    // A name the game only ever writes, and then renames.
    Draft,
    // Where a full journal goes, in one rename.
    FullJournal,
};

struct GameFile {
    const char* name;
    Kind kind;
    // What the console says of it when it is odd; empty for nothing in particular.
    const char* told = "";
    // From the server, rather than from the file of the data folder.
    bool isConfigServed = false;
};

const GameFile gameFiles[] = {
    {"analytics.jsonl", Kind::Journal, "The analytics journal stops"},
    {"analytics.previous.jsonl", Kind::FullJournal, "The analytics journal stops"},
    {"remote-config.json", Kind::Read, "Remote configuration: "},
    {"remote-config.cache", Kind::Cache, "Remote configuration: the cache is not read", true},
    {"guest.mp3", Kind::Download, "[DoGetFile] "},
    {"guest.mid", Kind::Download, "[DoGetFile] "},
    {"guest.mp3.1.downloading", Kind::Draft},
    {"UserData.gd.new", Kind::Draft},
    {"preferences.json.new", Kind::Draft},
};

// Whether the console must say what it found. A dangling link is as good as no file to read.
bool IsTold(const GameFile& file, Oddity oddity) {
    switch (file.kind) {
        case Kind::Journal: return oddity != Oddity::LinkToFile;
        case Kind::Read:
        case Kind::Cache: return oddity != Oddity::LinkToFile && oddity != Oddity::DanglingLink;
        case Kind::Download: return oddity == Oddity::Folder || oddity == Oddity::Unreadable;
        case Kind::Draft: return false;
        case Kind::FullJournal: return oddity == Oddity::Folder;
    }
    return false;
}

// One row, in the process that runs it: what went wrong, a line each.
class OddFileRun {
public:
    OddFileRun(const GameFile& file, Oddity oddity) : file(file), oddity(oddity) {}

    std::vector<std::string> Run() {
        try {
            Prepare();
            LaunchAndPlay();
            Relaunch();
        } catch (const std::exception& failure) {
            faults.push_back(std::string("stopped: ") + failure.what());
        }
        Expect(Listing(outside.Path()) == outsideBefore || oddity == Oddity::LinkToFile,
               "something was written outside the data folder");
        Expect(AreDevicesThere(), "a device was replaced");
        for (const std::string& failure : game.UnhandledFailures()) faults.push_back(failure);
        return faults;
    }

private:
    void Expect(bool holds, const std::string& fault) {
        if (!holds) faults.push_back(fault);
    }

    fs::path Data() const { return game.dataFolder.Path(); }
    fs::path Path() const { return Data() / file.name; }

    // The game with the desktop's own journal and remote configuration, and a second song that comes from a server.
    void Prepare() {
        const fs::path packaged = game.assetsFolder / "tracks/ode_to_joy";
        const std::string configBody = R"({"testingAB": "B"})";
        const std::string audio = server.Serve("/guest.mp3", {.body = ReadFile(packaged.string() + ".mp3")});
        const std::string notes = server.Serve("/guest.mid", {.body = ReadFile(packaged.string() + ".mid")});
        const std::string config = server.Serve("/config.json", {.body = Bytes(configBody.begin(), configBody.end())});
        game.configure = [this, config] {
            if (file.isConfigServed) Settings::Override("remoteConfig.address", config);
            DesktopServices{Data()};
        };
        game.StoreProgress([&](UserData& record) {
            Track& track = *record.tracks[guest + 1];
            Stage& row = *record.stages[guest + 1];
            track.id = row.id = "guest";
            track.urlAudio = audio;
            track.urlMidi = notes;
            row.unlock = 1;
        });
        if (!file.isConfigServed) ReplaceFile(Data() / "remote-config.json", AsBytes(configBody));
        // So that the journal, the cache and the song's downloads are there to be found.
        game.LaunchToSongList();
        game.OpenSong(guest);
        game.Quit();
        // A journal one event short of full.
        if (file.kind == Kind::FullJournal)
            ReplaceFile(Data() / "analytics.jsonl", Bytes(AnalyticsJournal::fullSize, '\n'));
        // A draft of a download is made only when there is something to download.
        if (file.kind == Kind::Draft && std::string_view(file.name).starts_with("guest")) {
            fs::remove(Data() / "guest.mp3");
            fs::remove(Data() / "guest.mid");
        }

        const Bytes original = FileExists(Path()) ? ReadFile(Path()) : Bytes{'x'};
        if (oddity != Oddity::Unreadable) fs::remove(Path());
        outside.MakeOdd(Path(), oddity, original);
        if (oddity == Oddity::Unreadable && !FileExists(Path())) ReplaceFile(Path(), original);
        outsideBefore = Listing(outside.Path());
    }

    void Launch() {
        alarm(launchSeconds);
        game.LaunchToSongList();
        alarm(0);
    }

    // The song is played from its downloads, or from the server when they cannot be, and the result is saved.
    void LaunchAndPlay() {
        {
            // Owned by another, and mode 0600.
            const FailingDisk disk(oddity == Oddity::Unreadable
                                       ? std::vector<FailingDisk::Refusal>{{"open", EACCES, file.name, 1}}
                                       : std::vector<FailingDisk::Refusal>{});
            Launch();
            alarm(playSeconds);
            game.OpenSong(guest);
            Expect(MusicManager::Clip() && MusicManager::Clip()->Name() == "guest", "the song is not the one chosen");
            game.Play();
            game.WaitFor("GameOver/BackButton").Click();
            game.WaitForSongList();
            alarm(0);
        }
        Preferences::SetInt("latency", latency);
        Preferences::Save();
        Expect(game.Song(guest).rank > 0, "the song was not played to its end");
        rank = game.Song(guest).rank;
        const bool isTold = std::ranges::any_of(game.console, [this](const std::string& line) {
            return *file.told && Contains(line, file.told) && (Contains(line, file.name) || Contains(line, "cache"));
        });
        Expect(isTold == IsTold(file, oddity),
               std::string("the console ") + (isTold ? "told" : "did not tell") + " of it");
        game.Quit();
    }

    void Relaunch() {
        Launch();
        Expect(game.Song(guest).rank == rank, "the relaunch lost the song's stars");
        Expect(Preferences::GetInt("latency") == latency, "the relaunch lost the preferences");
        alarm(playSeconds);
        game.OpenSong(guest);
        alarm(0);
        Expect(MusicManager::Clip() && MusicManager::Clip()->Name() == "guest", "the song does not open again");
        game.Quit();
    }

    const GameFile& file;
    const Oddity oddity;
    GameRig game;
    HttpTestServer server{game};
    Elsewhere outside;
    std::map<std::string, std::string> outsideBefore;
    int rank = 0;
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
        for (int oddity = 0; oddity <= static_cast<int>(Oddity::Unreadable); ++oddity) {
            // The game never reads a draft, and makes a new one when it writes.
            if (file.kind == Kind::Draft && static_cast<Oddity>(oddity) == Oddity::Unreadable) continue;
            rows.push_back({&file, static_cast<Oddity>(oddity)});
        }
    }
    return rows;
}

TEST(OddOtherFiles, NoneCostsProgressOrASongHangsALaunchWritesOutsideTheFolderOrGoesUntold) {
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
