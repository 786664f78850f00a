#include "data/storage_helper.h"

#include <csignal>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/text.h"
#include "data/save_format.h"
#include "engine/tasks/background_job.h"
#include "failing_disk.h"
#include "sample_player.h"
#include "support/headless_host.h"

namespace {

using Mishap = FailingDisk::Mishap;

class SaveFile : public testing::Test {
protected:
    SaveFile() { host.Launch(); }

    static bool Save(const UserData& player) {
        const bool isSaved = StorageHelper::SaveDataAndWait("UserData", player);
        // No thread may be left when a test forks.
        BackgroundWork::Finish();
        return isSaved;
    }
    static std::string Loaded() { return StorageHelper::LoadData("UserData").value().ToJson(); }

    static std::vector<std::string> CallsOfASave() {
        FailingDisk disk(Mishap::None, 0);
        Save(SamplePlayer());
        return disk.calls;
    }

    // Each call in turn goes wrong; up to and including the rename the old record must stay, and after it the new one.
    void ExpectOldOrNewAfter(const std::function<void(std::size_t step)>& troubledSave) {
        const std::vector<std::string> calls = CallsOfASave();
        const std::size_t renameStep = std::ranges::find(calls, "rename") - calls.begin();
        ASSERT_LT(renameStep, calls.size());
        const UserData oldPlayer;
        for (std::size_t step = 0; step < calls.size(); ++step) {
            Save(oldPlayer);
            troubledSave(step);
            EXPECT_EQ(Loaded(), (step <= renameStep ? oldPlayer : SamplePlayer()).ToJson()) << step << calls[step];
        }
    }

    HeadlessHost host;
    const std::filesystem::path path = host.dataFolder.Path() / "UserData.gd";
};

TEST_F(SaveFile, HoldsExactlyTheLatestRecordUntilItIsDeleted) {
    const UserData shorter;
    Save(SamplePlayer());
    Save(shorter);
    EXPECT_EQ(ReadFile(path), EncodeSave(shorter));
    EXPECT_EQ(Loaded(), shorter.ToJson());
    EXPECT_TRUE(host.HasLogged("[SaveData] Done: UserData\n" + path.string()));
    EXPECT_TRUE(host.HasLogged("[SaveData] Done: UserData 03/14/2026 10:00:00\n" + path.string()));

    StorageHelper::DeleteData("UserData");
    EXPECT_FALSE(StorageHelper::LoadData("UserData"));
    StorageHelper::DeleteData("UserData");
    EXPECT_THAT(host.errors,
                testing::ElementsAre("[LoadData] Error UserData NOT found", "[DeleteData] Error UserData NOT found"));
}

TEST_F(SaveFile, ALoadADeleteAndTheQuitAllComeAfterASaveThatIsStillUnderWay) {
    UserData player = SamplePlayer();
    StorageHelper::SaveData("UserData", player);
    player.name = "Changed since";
    EXPECT_EQ(Loaded(), SamplePlayer().ToJson());

    StorageHelper::SaveData("UserData", player);
    StorageHelper::DeleteData("UserData");
    BackgroundWork::Finish();
    EXPECT_FALSE(FileExists(path));

    host.console.clear();
    StorageHelper::SaveData("UserData", player);
    host.Engine().Quit();
    EXPECT_EQ(ReadFile(path), EncodeSave(player));
    EXPECT_TRUE(host.HasLogged("[SaveData] Done!"));
}

TEST_F(SaveFile, IsOnTheDiskBeforeItTakesTheOldOnesPlace) {
    EXPECT_THAT(Join(CallsOfASave(), " "), testing::MatchesRegex("open (write )+(open )?fsync rename open fsync"));
}

TEST_F(SaveFile, SurvivesAFailureOfAnySystemCallAndReportsIt) {
    ExpectOldOrNewAfter([&](std::size_t step) {
        host.console.clear();
        const FailingDisk disk(Mishap::Error, step);
        EXPECT_FALSE(Save(SamplePlayer()));
        EXPECT_TRUE(host.HasLogged("[SaveData] Exception: UserData "));
        EXPECT_FALSE(host.HasLogged("Done"));
    });
}

TEST_F(SaveFile, SurvivesTheGameBeingKilledAtAnySystemCall) {
    ExpectOldOrNewAfter([](std::size_t step) {
        const pid_t game = fork();
        if (game == 0) {
            const FailingDisk disk(Mishap::Kill, step);
            Save(SamplePlayer());
            _exit(0);
        }
        int status = 0;
        waitpid(game, &status, 0);
        EXPECT_EQ(WTERMSIG(status), SIGKILL);
    });
}

TEST_F(SaveFile, UnreadableOnesAreAllKeptAsideFromTheFreshRecord) {
    for (const char* damaged : {"first", "second"}) {
        ReplaceFile(path, AsBytes(damaged));
        EXPECT_FALSE(StorageHelper::LoadData("UserData"));
        Save(UserData());
    }
    EXPECT_TRUE(host.HasLogged("[LoadData]: Exception: UserData "));
    EXPECT_EQ(AsText(ReadFile(path.string() + ".unreadable")), "first");
    EXPECT_EQ(AsText(ReadFile(path.string() + ".unreadable-2")), "second");
}

}  // namespace
