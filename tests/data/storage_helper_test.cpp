/*
 * Saves, loads and deletes one record in the host's data folder while disk calls fail, kill the
 * process or run out of room, and checks which record a later load finds. The fixture launches the
 * host, saves through Save, which also ends the background work, and reads back through Loaded or
 * straight from the files. A load that succeeds leaves a copy beside the save, and later loads
 * fall back on that copy, so many tests save and load once before they do damage. FailingDisk
 * objects sit in scopes of their own, so that the checks after them see a working disk. The last
 * tests tell records apart by their start count alone.
 */
#include "data/storage_helper.h"

#include <csignal>
#include <fstream>
#include <set>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/object_graph/record_encoder.h"
#include "base/text.h"
#include "data/save_format.h"
#include "engine/tasks/background_job.h"
#include "sample_player.h"
#include "support/crash_steps.h"
#include "support/failing_disk.h"
#include "support/headless_host.h"

namespace {

using Mishap = FailingDisk::Mishap;

class SaveFile : public testing::Test {
protected:
    SaveFile() { host.Launch(); }

    // Gives back the answer of the save itself, taken before the remaining background work is
    // ended.
    static bool Save(const UserData& player) {
        const bool isSaved = StorageHelper::SaveDataAndWait("UserData", player);
        // No thread may be left when a test forks.
        BackgroundWork::Finish();
        return isSaved;
    }
    // Expects a record to be there, as the result is unwrapped without a check. Records are
    // compared by their JSON text, which a failed check then prints.
    static std::string Loaded() { return StorageHelper::LoadData("UserData").value().ToJson(); }

    // Mishap::None lets the calls through while the disk notes their names in order. The list
    // serves as the numbering of steps for the tests that spoil one call at a time.
    static std::vector<std::string> CallsOfASave() {
        FailingDisk disk(Mishap::None, 0);
        Save(SamplePlayer());
        return disk.calls;
    }

    // Each call in turn goes wrong; up to and including the rename the old record must stay, and after it the new one.
    void ExpectOldOrNewAfter(const std::function<void(std::size_t step)>& troubledSave) {
        // A trial run without trouble. The rounds below save the same record again, so step n of
        // this list is the call that goes wrong in round n.
        const std::vector<std::string> calls = CallsOfASave();
        const std::size_t renameStep = std::ranges::find(calls, "rename") - calls.begin();
        // Without a rename in the list, find gives its end and renameStep equals the size. The
        // loop would then expect the old record in every round.
        ASSERT_LT(renameStep, calls.size());
        const UserData oldPlayer;
        for (std::size_t step = 0; step < calls.size(); ++step) {
            // An earlier round may have left the new record in place, so the old one is put back
            // first.
            Save(oldPlayer);
            troubledSave(step);
            // With the calls open, write, fsync, rename, open, fsync the rename is step 3: rounds
            // 0 to 3 must load the old record, rounds 4 and 5 the new one.
            EXPECT_EQ(Loaded(), (step <= renameStep ? oldPlayer : SamplePlayer()).ToJson()) << step << calls[step];
        }
    }

    // Has to stay above path, whose initialiser asks it for the data folder.
    HeadlessHost host;
    const std::filesystem::path path = host.dataFolder.Path() / "UserData.gd";
};

TEST_F(SaveFile, HoldsExactlyTheLatestRecordUntilItIsDeleted) {
    const UserData shorter;
    Save(SamplePlayer());
    Save(shorter);
    // A default record has gone over the sample one. Bytes left from the earlier save would make
    // the file differ from a fresh encoding.
    EXPECT_EQ(ReadFile(path), EncodeSave(shorter));
    EXPECT_EQ(Loaded(), shorter.ToJson());
    EXPECT_TRUE(host.HasLogged("[SaveData] Done: UserData\n" + path.string()));
    EXPECT_TRUE(host.HasLogged("[SaveData] Done: UserData 03/14/2026 10:00:00\n" + path.string()));

    StorageHelper::DeleteData("UserData");
    EXPECT_FALSE(StorageHelper::LoadData("UserData"));
    StorageHelper::DeleteData("UserData");
    // The load after the delete and the second delete leave one error each, in that order. The
    // first delete had a file to remove and leaves none.
    EXPECT_THAT(host.errors,
                testing::ElementsAre("[LoadData] Error UserData NOT found", "[DeleteData] Error UserData NOT found"));
}

TEST_F(SaveFile, ALoadADeleteAndTheQuitAllComeAfterASaveThatIsStillUnderWay) {
    UserData player = SamplePlayer();
    StorageHelper::SaveData("UserData", player);
    // Changed right after the call returns: the load below must give the record as it was when it
    // was handed to SaveData.
    player.name = "Changed since";
    EXPECT_EQ(Loaded(), SamplePlayer().ToJson());

    StorageHelper::SaveData("UserData", player);
    // The delete comes while the save may still be running. If the save ended last, the file would
    // be back once the background work is done.
    StorageHelper::DeleteData("UserData");
    BackgroundWork::Finish();
    EXPECT_FALSE(FileExists(path));

    // Cleared so that the message checked below comes from the save that the quit had to wait for.
    host.console.clear();
    StorageHelper::SaveData("UserData", player);
    host.Engine().Quit();
    EXPECT_EQ(ReadFile(path), EncodeSave(player));
    EXPECT_TRUE(host.HasLogged("[SaveData] Done!"));
}

TEST_F(SaveFile, IsOnTheDiskBeforeItTakesTheOldOnesPlace) {
    // The bytes must be flushed before the rename, or a power cut could leave the name on a file
    // without its contents. The open and fsync after the rename are the usual way to make the new
    // name itself last. The optional open allows for a file that is opened again for its flush.
    EXPECT_THAT(Join(CallsOfASave(), " "), testing::MatchesRegex("open (write )+(open )?fsync rename open fsync"));
}

TEST_F(SaveFile, SurvivesAFailureOfAnySystemCallAndReportsIt) {
    ExpectOldOrNewAfter([&](std::size_t step) {
        // Saving the old record has just logged that it was done, which would trip the last check
        // of this round.
        host.console.clear();
        const FailingDisk disk(Mishap::Error, step);
        // Holds for steps after the rename too: the new record is then in place already, yet the
        // save still answers false, because it may not outlast a power cut.
        EXPECT_FALSE(Save(SamplePlayer()));
        EXPECT_TRUE(host.HasLogged("[SaveData] Exception: UserData "));
        EXPECT_FALSE(host.HasLogged("Done"));
    });
}

TEST_F(SaveFile, SurvivesTheGameBeingKilledAtAnySystemCall) {
    ExpectOldOrNewAfter([](std::size_t step) {
        // The child shares the folder on the disk but not the memory, so the kill ends the child
        // and the parent can look at what it left.
        const pid_t game = fork();
        if (game == 0) {
            const FailingDisk disk(Mishap::Kill, step);
            Save(SamplePlayer());
            // Leaves without running destructors or the rest of the tests in the child. It is
            // reached when no kill came, and then the signal read below is 0 and the check fails.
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
        // Nothing has loaded well in this test, so there is no copy to fall back on and the load
        // comes back empty.
        EXPECT_FALSE(StorageHelper::LoadData("UserData"));
        Save(UserData());
    }
    EXPECT_TRUE(host.HasLogged("[LoadData]: Exception: UserData "));
    EXPECT_EQ(AsText(ReadFile(path.string() + ".unreadable")), "first");
    // The second damaged file needs a name of its own. Under the same name it would replace the
    // first.
    EXPECT_EQ(AsText(ReadFile(path.string() + ".unreadable-2")), "second");
}

// Each kind of damage, to the save and then to its copy too.
Bytes Damaged(const Bytes& good, int kind) {
    switch (kind) {
        // The first half, rounded down: 101 bytes become 50.
        case 0: return {good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2)};
        case 1: return {};
        case 2: {
            // As long as the good file, so its size does not give it away. The bytes are the same
            // in each run and begin 0, 138, 25, 163.
            Bytes noise(good.size());
            for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<std::uint8_t>(i * 7919 % 251);
            return noise;
        }
        default:
            // Kind 3 is a properly encoded record, but of a GameConfig where a UserData belongs.
            return ObjectGraph::RecordEncoder("VelvetKite, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null")
                .Encode(GameConfig());
    }
}

TEST_F(SaveFile, ADamagedOneGivesWayToTheLastOneThatLoadedAndIsKeptAside) {
    using Outcome = KeptFile::Outcome;
    const UserData older = SamplePlayer();
    UserData newer = older;
    // Makes the two records differ, so that restoring the wrong one shows up.
    newer.totalStart += 7;
    // When the older one was saved, which is what the player is told of, however long after the copy was taken.
    const auto savedAt = std::filesystem::file_time_type::clock::now() - std::chrono::hours(30);
    for (int kind = 0; kind < 4; ++kind) {
        Save(older);
        std::filesystem::last_write_time(path, savedAt);
        KeptFile::Reading reading;
        // This load makes the copy, which now holds the older record. The save of the newer one
        // leaves the copy as it is, since no load follows before the damage.
        ASSERT_TRUE(StorageHelper::LoadData("UserData", &reading));
        EXPECT_EQ(reading.outcome, Outcome::Read);
        Save(newer);
        const Bytes damage = Damaged(ReadFile(path), kind);
        ReplaceFile(path, damage);

        const auto restored = StorageHelper::LoadData("UserData", &reading);
        EXPECT_EQ(reading.outcome, Outcome::Restored) << kind;
        EXPECT_EQ(restored.value().ToJson(), older.ToJson()) << kind;
        EXPECT_EQ(reading.copyTime, savedAt) << kind;
        EXPECT_EQ(ReadFile(reading.damagedFile), damage) << kind;
        std::filesystem::remove(reading.damagedFile);
        // Back in its place, in case the game ends before it saves again.
        EXPECT_EQ(Loaded(), older.ToJson()) << kind;

        // A damaged copy beside a good save is simply replaced; with both damaged nothing comes back.
        ReplaceFile(KeptFile::CopyOf(path), Damaged(EncodeSave(older), kind));
        EXPECT_EQ(Loaded(), older.ToJson()) << kind;
        ReplaceFile(path, damage);
        // The load before had put a good copy back, so both files have to be damaged anew.
        ReplaceFile(KeptFile::CopyOf(path), damage);
        EXPECT_FALSE(StorageHelper::LoadData("UserData", &reading)) << kind;
        EXPECT_EQ(reading.outcome, Outcome::Lost) << kind;
        EXPECT_EQ(ReadFile(reading.damagedFile), damage) << kind;
        // Both names must be free: the damaged save and the damaged copy now lie under names with
        // ".unreadable" in them, which the loop below removes before the next kind.
        EXPECT_FALSE(FileExists(path) || FileExists(KeptFile::CopyOf(path))) << kind;
        for (const auto& entry : std::filesystem::directory_iterator(host.dataFolder.Path())) {
            if (Contains(entry.path().string(), ".unreadable")) std::filesystem::remove(entry.path());
        }
    }
}

TEST_F(SaveFile, ADamagedOneThatCannotBeKeptAsideStaysAsItIsAndIsNeverSavedOver) {
    Save(SamplePlayer());
    // Loading once makes the copy that the restore below depends on.
    Loaded();
    ReplaceFile(path, AsBytes("damaged"));
    {
        // An immutable file on a full disk: no second name, no room for a copy, and it cannot be moved.
        const FailingDisk disk({{"linkat", EPERM, "UserData.gd"}, {"rename", EPERM, "UserData.gd"}, {"write", ENOSPC}});
        KeptFile::Reading reading;
        EXPECT_EQ(StorageHelper::LoadData("UserData", &reading).value().ToJson(), SamplePlayer().ToJson());
        // The player gets the record from the copy, but it could not be written back, so the
        // damaged file is still in the save's place.
        EXPECT_EQ(reading.outcome, KeptFile::Outcome::RestoredInMemory);
        EXPECT_TRUE(reading.isHeld);
        EXPECT_TRUE(reading.damagedFile.empty());
    }
    // The disk works again by now, and the save must still refuse: it would overwrite the one
    // remaining instance of the damaged file.
    EXPECT_FALSE(Save(SamplePlayer()));
    EXPECT_TRUE(host.HasLogged("[SaveData] Exception: UserData the damaged file in its place could not be kept aside"));
    EXPECT_EQ(AsText(ReadFile(path)), "damaged");
    EXPECT_FALSE(FileExists(path.string() + ".unreadable"));

    // A reset is the player's word that it may go, and then the game saves again.
    EXPECT_TRUE(StorageHelper::DeleteData("UserData"));
    EXPECT_TRUE(Save(SamplePlayer()));
}

TEST_F(SaveFile, WhereLinksAreRefusedADamagedOneIsKeptAsACopyOfItsOwnByteForByte) {
    Save(SamplePlayer());
    Loaded();
    // Refusals of file systems without hard links, of protected hard links, and of a link to another disk.
    for (const int refusal : {EPERM, EXDEV, EMLINK, EOPNOTSUPP}) {
        SCOPED_TRACE(refusal);
        const Bytes damaged = Damaged(EncodeSave(SamplePlayer()), 0);
        ReplaceFile(path, damaged);
        struct stat before {};
        // Taken before the load, which puts a good file in this place. A link or a rename keeps
        // the inode number, while a copy made byte for byte gets another.
        stat(path.c_str(), &before);
        KeptFile::Reading reading;
        {
            const FailingDisk disk({{"linkat", refusal}});
            EXPECT_EQ(StorageHelper::LoadData("UserData", &reading).value().ToJson(), SamplePlayer().ToJson());
        }
        EXPECT_EQ(reading.outcome, KeptFile::Outcome::Restored);
        ASSERT_FALSE(reading.damagedFile.empty());
        EXPECT_EQ(ReadFile(reading.damagedFile), damaged);
        struct stat kept {};
        stat(reading.damagedFile.c_str(), &kept);
        // A copy, not the damaged file moved away, which is kept only when nothing else will do.
        EXPECT_NE(kept.st_ino, before.st_ino);
        std::filesystem::remove(reading.damagedFile);
    }
}

TEST_F(SaveFile, ACopyThatCannotBeReadTwiceStaysForTheNextLaunch) {
    Save(SamplePlayer());
    Loaded();
    ReplaceFile(path, AsBytes("damaged"));
    {
        // A disk that will not hand the copy over for a moment.
        const FailingDisk flaky({{"open", EIO, "UserData.gd.backup", 2}});
        KeptFile::Reading reading;
        EXPECT_FALSE(StorageHelper::LoadData("UserData", &reading));
        // Lost says that no record came back, not that the copy is bad. The copy could not be
        // opened, so its contents were not judged and it must stay under its name.
        EXPECT_EQ(reading.outcome, KeptFile::Outcome::Lost);
    }
    EXPECT_TRUE(FileExists(KeptFile::CopyOf(path)));
    KeptFile::Reading reading;
    EXPECT_EQ(StorageHelper::LoadData("UserData", &reading).value().ToJson(), SamplePlayer().ToJson());
    EXPECT_EQ(reading.outcome, KeptFile::Outcome::Restored);
}

TEST_F(SaveFile, ADamagedOneKeptAsACopyIsKeptOnceHoweverOftenItIsFound) {
    Save(SamplePlayer());
    Loaded();
    ReplaceFile(path, AsBytes("damaged"));
    // No links, and no room for the copy to take the file's place: the damaged file stays where it is.
    for (int launch = 0; launch < 3; ++launch) {
        const FailingDisk disk({{"linkat", EPERM}, {"open", ENOSPC, "UserData.gd.new"}});
        KeptFile::Reading reading;
        StorageHelper::LoadData("UserData", &reading);
        EXPECT_EQ(reading.outcome, KeptFile::Outcome::RestoredInMemory);
        // Every launch meets the same damaged bytes and has to name the file kept the first time,
        // or the folder would gain another copy with each start.
        EXPECT_EQ(reading.damagedFile, path.string() + ".unreadable");
    }
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".unreadable-2"));
}

TEST_F(SaveFile, ADeletedOneDoesNotComeBackFromItsCopy) {
    Save(SamplePlayer());
    Loaded();
    StorageHelper::DeleteData("UserData");
    // If the copy outlived the delete, the next load would bring the deleted progress back.
    EXPECT_FALSE(FileExists(KeptFile::CopyOf(path)));
    EXPECT_FALSE(StorageHelper::LoadData("UserData"));

    // Nor does a folder in the copy's place make a first launch look like lost progress.
    std::filesystem::create_directory(KeptFile::CopyOf(path));
    KeptFile::Reading reading;
    EXPECT_FALSE(StorageHelper::LoadData("UserData", &reading));
    EXPECT_EQ(reading.outcome, KeptFile::Outcome::Missing);
}

UserData WithProgress(int starts) {
    UserData player = SamplePlayer();
    player.totalStart = starts;
    return player;
}

// More starts stand for more progress; a fresh record for none.
int ProgressIn(const std::filesystem::path& file) {
    // A file that cannot be read or decoded counts as 0, the same as no progress.
    try {
        return DecodeSave(ReadFile(file)).totalStart;
    } catch (const std::exception&) {
        return 0;
    }
}

struct Scenario {
    const char* name;
    // The files of the data folder it begins with.
    std::vector<std::pair<std::string, Bytes>> files;
    // A launch, and what follows it.
    std::function<bool()> work;
    // What a launch may find after it, whatever befell it.
    std::set<int> progressAfter;
    // Set where the launch itself must bring the record back, so that what it reported is checked
    // as well.
    bool isRestore = false;
};

TEST_F(SaveFile, NoStopOfTheDiskAtAnyStepOfALaunchASaveARestoreOrAResetLosesWhatWasSafelySaved) {
    using Outcome = KeptFile::Outcome;
    const Bytes fifth = EncodeSave(WithProgress(5));
    const Bytes damaged = Damaged(fifth, 0);
    const auto launch = [] {
        KeptFile::Reading reading;
        StorageHelper::LoadData("UserData", &reading);
        return reading.outcome;
    };
    // Each entry gives a name, the files, the work after the launch and the progress allowed
    // afterwards. In "save" the files hold 5 and the work saves 6, so a later launch may find 5 or
    // 6 but not 0.
    const Scenario scenarios[] = {
        {"first launch", {}, [] { return Save(WithProgress(1)); }, {0, 1}},
        {"save", {{"UserData.gd", fifth}, {"UserData.gd.backup", fifth}}, [] { return Save(WithProgress(6)); }, {5, 6}},
        {"restore", {{"UserData.gd", damaged}, {"UserData.gd.backup", fifth}}, [] { return false; }, {5}, true},
        {"cut-off restore",
         {{"UserData.gd.unreadable", damaged}, {"UserData.gd.backup", fifth}},
         [] { return false; },
         {5},
         true},
        {"reset",
         {{"UserData.gd", fifth}, {"UserData.gd.backup", fifth}},
         [] {
             // A reset answers false because it saves nothing that has to be found later. Cut
             // short, it may leave 5 or 0.
             StorageHelper::DeleteData("UserData");
             return false;
         },
         {0, 5}},
    };
    const std::filesystem::path backup = KeptFile::CopyOf(path);
    for (const Scenario& scenario : scenarios) {
        SCOPED_TRACE(scenario.name);
        const std::size_t calls = TryEveryStep({
            .prepare = [&] { LayOut(host.dataFolder.Path(), scenario.files); },
            .work = [&] { return static_cast<int>(launch()) + (scenario.work() ? 10 : 0); },
            .check =
                [&](const CrashStep& run) {
                    SCOPED_TRACE(run.Name());
                    // The answer holds the outcome in its units and a successful save as 10 more,
                    // so the remainder gives the outcome back. This needs outcome values below 10.
                    const auto told = static_cast<Outcome>(run.answer % 10);
                    if (!run.WasKilled() && scenario.isRestore) {
                        EXPECT_THAT(told, testing::AnyOf(Outcome::Restored, Outcome::RestoredInMemory));
                        if (told == Outcome::Restored) {
                            EXPECT_EQ(ProgressIn(path), 5);
                        }
                    }
                    // A save that answered true must be found from now on. The set is sorted, so
                    // its last element is the new progress, 6 for "save". With -1 nothing was
                    // promised and any number in the set will do.
                    const int saved = run.answer >= 10 ? *scenario.progressAfter.rbegin() : -1;
                    for (int relaunch = 0; relaunch < 3; ++relaunch) {
                        const Outcome outcome = launch();
                        const int progress = ProgressIn(path);
                        EXPECT_TRUE(scenario.progressAfter.contains(progress)) << progress << " at " << relaunch;
                        if (saved >= 0) {
                            EXPECT_EQ(progress, saved);
                        }
                        if (progress > 0) {
                            EXPECT_EQ(ProgressIn(backup), progress);
                        }
                        // A copy left beside no progress could bring back at a later launch what a
                        // reset had removed.
                        if (progress == 0) {
                            EXPECT_FALSE(FileExists(backup));
                        }

                        // The first relaunch may still have to repair the folder. If a later one
                        // restores again, the repair did not last.
                        if (relaunch > 0) {
                            EXPECT_THAT(outcome, testing::AnyOf(Outcome::Read, Outcome::Missing));
                        }
                    }
                },
        });
        // With hardly any calls counted, the checks above would have tried next to nothing.
        EXPECT_GT(calls, 3);
    }
}

TEST_F(SaveFile, ASaveOrACopyFarLargerThanAnyRealOneIsKeptAsideUnread) {
    using Outcome = KeptFile::Outcome;
    namespace fs = std::filesystem;
    constexpr std::uint64_t hugeBytes = std::uint64_t{2} << 30;
    // 250 MiB of room against files of 2 GiB, so a load that holds a whole file in memory cannot
    // succeed.
    constexpr rlim_t roomBytes = 250 << 20;
    const fs::path backup = KeptFile::CopyOf(path);
    const Bytes good = EncodeSave(WithProgress(5));
    // A good record at its head, and sparse, so that it costs no disk.
    const auto write = [&](const fs::path& file, bool isHuge) {
        ReplaceFile(file, good);
        if (isHuge) fs::resize_file(file, hugeBytes);
    };
    // No kept file is looked for where a huge copy lies beside a good save, as such a copy is
    // replaced.
    const struct {
        bool isSaveHuge, isCopyHuge;
        Outcome outcome;
        const char* keptAside;
    } cases[] = {{true, false, Outcome::Restored, "UserData.gd.unreadable"},
                 {false, true, Outcome::Read, nullptr},
                 {true, true, Outcome::Lost, "UserData.gd.backup.unreadable"}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.keptAside ? test.keptAside : "copy");
        for (const auto& entry : fs::directory_iterator(host.dataFolder.Path())) fs::remove(entry.path());
        write(path, test.isSaveHuge);
        write(backup, test.isCopyHuge);

        // The memory limit applies to a whole process, so it is set in a child and the test itself
        // goes on without it.
        const pid_t game = fork();
        if (game == 0) {
            // Whatever the process holds now, and room for the load.
            rlim_t pages = 0;
            // The first number in statm is the mapped size in pages. With 25,600 pages of 4096
            // bytes the process holds 100 MiB, and the limit becomes 350 MiB.
            std::ifstream("/proc/self/statm") >> pages;
            const rlimit limit{.rlim_cur = pages * sysconf(_SC_PAGESIZE) + roomBytes, .rlim_max = RLIM_INFINITY};
            setrlimit(RLIMIT_AS, &limit);
            KeptFile::Reading reading;
            StorageHelper::LoadData("UserData", &reading);
            // Work left to other threads would be cut off by _exit, and the parent would judge a
            // half-finished folder.
            BackgroundWork::Finish();
            _exit(static_cast<int>(reading.outcome));
        }
        int status = 0;
        waitpid(game, &status, 0);
        // The exit status carries the outcome and means nothing if a signal ended the child.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(static_cast<Outcome>(WEXITSTATUS(status)), test.outcome);
        if (test.outcome != Outcome::Lost) {
            EXPECT_EQ(ReadFile(path), good);
            EXPECT_EQ(ReadFile(backup), good);
        }
        if (test.keptAside) {
            // By a link, so the disk holds it once.
            const fs::path kept = host.dataFolder.Path() / test.keptAside;
            EXPECT_EQ(fs::file_size(kept), hugeBytes);
            // One link means that the huge file no longer has its old name as well.
            EXPECT_EQ(fs::hard_link_count(kept), 1);
        }
    }
}

}  // namespace
