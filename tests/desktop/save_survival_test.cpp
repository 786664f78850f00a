// The real game is worked with the mouse until it saves, and then the worst happens.
// KITE_KILLS=100 lengthens the first test.
#include <csignal>
#include <fstream>
#include <random>
#include <thread>

#include <nlohmann/json.hpp>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <unistd.h>

#include "base/text.h"
#include "data/save_format.h"
#include "real_game.h"
#include "support/game/game_rig.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int firstRow = 1;

// Returns as soon as the folder's save file, or a draft of it, is written to, or else at the deadline.
void AwaitSaving(const fs::path& folder, Clock::time_point deadline) {
    pollfd changes{.fd = inotify_init1(IN_CLOEXEC), .events = POLLIN, .revents = 0};
    inotify_add_watch(changes.fd, folder.c_str(), IN_CREATE | IN_MODIFY);
    for (std::string names; !Contains(names, "UserData") && Clock::now() < deadline;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        names.assign(4096, '\0');
        if (poll(&changes, 1, static_cast<int>(std::max(left, 0ms).count())) <= 0) continue;
        if (read(changes.fd, names.data(), names.size()) < 0) break;
    }
    close(changes.fd);
}

class SaveSurvival : public RealGame {
protected:
    void SetUp() override {
        GameRig rig;
        rig.StoreProgress([](UserData& record) { record.stages[firstRow]->rank = 3; });
        fs::copy(rig.dataFolder.Path(), data);
        UseDisplay();
    }

    // Empty when the game has ended without it.
    static std::string AwaitLine(ChildProcess& game, std::string_view fragment) {
        std::string line;
        do line = game.ReadLine();
        while (!line.empty() && !Contains(line, fragment));
        return line;
    }

    ChildProcess KeepClicking(const char* x, const char* y) const {
        return WithWindow({"mousemove", "--window", "%1", x, y, "click", "--repeat", "1000", "--delay", "100", "1"});
    }

    static bool AwaitSongList(ChildProcess& game) { return !AwaitLine(game, "GetLastNotification").empty(); }

    // Opens the song in focus and leaves its run, which saves. Returns what the game says of that.
    std::string MakeItSave(ChildProcess& game) const {
        {
            const ChildProcess onTheCard = KeepClicking("270", "480");
            if (AwaitLine(game, "[Game Level]").empty()) return "";
        }
        const ChildProcess onTheWayOut = KeepClicking("44", "44");
        return AwaitLine(game, "[SaveData]");
    }

    void ExpectTheStarsIn(const fs::path& folder) const {
        EXPECT_EQ(DecodeSave(ReadFile(folder / "UserData.gd")).stages.at(firstRow)->rank, 3);
        EXPECT_TRUE(nlohmann::json::accept(ReadFile(folder / "preferences.json")));
        EXPECT_FALSE(FileExists(folder / "UserData.gd.unreadable"));
    }

    const fs::path data = home.Path() / "velvet-kite";
};

TEST_F(SaveSurvival, TheSaveLoadsAfterAKillAtAnyMoment) {
    const int kills = std::getenv("KITE_KILLS") ? std::atoi(std::getenv("KITE_KILLS")) : 3;
    std::mt19937 generator(1);
    int draftsLeft = 0;
    for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
        // Chance alone would never hit the millisecond that a save takes, so two kills in three are aimed at it.
        const bool isAimed = kill % 3 != 1;
        const auto deadline = Clock::now() + (isAimed ? 120'000 : static_cast<int>(generator() % 6000)) * 1ms;
        const auto delay = std::uniform_int_distribution(0, 1 << generator() % 13)(generator) * 1us;

        ChildProcess game = Start();
        std::jthread killer([&] {
            AwaitSaving(data, deadline);
            for (const auto end = Clock::now() + delay; Clock::now() < end;) {
            }
            game.Signal(SIGKILL);
        });
        if (AwaitSongList(game)) MakeItSave(game);
        killer.join();

        ASSERT_EQ(game.Wait().status, 128 + SIGKILL);
        EXPECT_TRUE(!isAimed || Clock::now() < deadline) << "The game never saved";
        ExpectTheStarsIn(data);
        draftsLeft += isAimed && FileExists(data / "UserData.gd.new");
    }
    std::printf("%d of %d kills came in the middle of a save\n", draftsLeft, kills);

    ChildProcess game = Start();
    ASSERT_TRUE(AwaitSongList(game));
    EXPECT_THAT(MakeItSave(game), testing::HasSubstr("Done"));
    ExpectTheStarsIn(data);
}

// On a small disk of the game's own where the system allows one, and else under a limit on the size of files.
TEST_F(SaveSurvival, TheOldSaveSurvivesAFullDisk) {
    const std::string mount = R"(mount -t tmpfs -o size=256k tmpfs "$0")";
    const bool hasOwnDisk = ChildProcess({"unshare", "-rm", "sh", "-c", mount, data}).Wait().status == 0;
    std::printf("The disk is %s\n", hasOwnDisk ? "really full" : "limited");
    // The shell's working folder stays the one that the new disk covers.
    const std::string onOwnDisk = R"(cd "$0" && )" + mount + R"( && cp -r . "$0" && cd / && exec "$1")";
    ChildProcess game(hasOwnDisk ? std::vector<std::string>{"unshare", "-rm", "sh", "-c", onOwnDisk, data, executable}
                                 : std::vector<std::string>{"sh", "-c", R"(trap "" XFSZ; exec "$0")", executable},
                      environment);
    ASSERT_TRUE(AwaitSongList(game));

    const fs::path disk = "/proc/" + std::to_string(game.Id()) + "/root" + data.string();
    const Bytes oldSave = ReadFile(disk / "UserData.gd");
    if (hasOwnDisk) {
        std::ofstream(disk / "filler") << std::string(256 * 1024, 'x');
    } else {
        const rlimit halfASave{oldSave.size() / 2, RLIM_INFINITY};
        prlimit(game.Id(), RLIMIT_FSIZE, &halfASave, nullptr);
    }

    EXPECT_THAT(MakeItSave(game), testing::HasSubstr("Exception"));
    EXPECT_EQ(ReadFile(disk / "UserData.gd"), oldSave);
    EXPECT_FALSE(FileExists(disk / "UserData.gd.new"));
    ExpectTheStarsIn(disk);

    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait().status, 0);
}

}  // namespace
