/*
 * Exercises preferences, the background disk writer and resource names against real folders, with
 * disk and memory failures brought about on purpose. Preferences are set in memory, written on
 * Save or Quit and read at the next Launch, so most tests relaunch the host to see what reached
 * the disk. DiskWriter works behind the caller; Finish must come before a file or an answer is
 * checked. The longer tests repeat one scenario with a failure at every possible step and then
 * look at what a later launch or save makes of it.
 */
#include <atomic>
#include <fstream>
#include <future>
#include <optional>
#include <set>
#include <thread>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/io/disk_writer.h"
#include "engine/io/preferences.h"
#include "engine/io/resources.h"
#include "engine/tasks/background_job.h"
#include "support/allocations.h"
#include "support/crash_steps.h"
#include "support/failing_disk.h"
#include "support/folders.h"
#include "support/headless_host.h"

namespace {

TEST(Preferences, SurviveARelaunchWithTheirTypes) {
    // Far beyond the range of an int, so it survives only if it is stored as a floating-point
    // number.
    constexpr float hugeTicks = 6.3909e17f;
    HeadlessHost host;
    host.Launch();
    Preferences::SetInt("count", -3);
    Preferences::SetFloat("whole", 2);
    Preferences::SetFloat("ticks", hugeTicks);
    Preferences::SetString("text", "a|“б”|");
    host.Quit();

    host.Launch();
    EXPECT_EQ(Preferences::GetInt("count"), -3);
    EXPECT_EQ(Preferences::GetFloat("whole"), 2);
    EXPECT_EQ(Preferences::GetFloat("ticks"), hugeTicks);
    EXPECT_EQ(Preferences::GetString("text"), "a|“б”|");
    // A float of 2 is not handed out as an int: the type is kept, and the caller gets the default.
    EXPECT_EQ(Preferences::GetInt("whole", 7), 7);
    EXPECT_FALSE(Preferences::Has("other"));
}

TEST(Preferences, ADamagedFileGivesTheDefaultsAndIsReplaced) {
    // In turn: nothing at all, a cut-off object, an array, an object where a number belongs, and
    // bytes that are not UTF-8.
    for (const char* content : {"", "{\"count\": 4", "[4]", "{\"count\": {\"count\": 4}}", "\xFF\xFE"}) {
        HeadlessHost host;
        // The damage has to be in place before Launch, which reads the preferences.
        ReplaceFile(host.dataFolder.Path() / "preferences.json", AsBytes(content));
        host.Launch();
        EXPECT_EQ(Preferences::GetInt("count", 1), 1) << content;
        Preferences::SetInt("count", 2);
        Preferences::Save();
        host.Launch();
        EXPECT_EQ(Preferences::GetInt("count", 1), 2) << content;
    }
}

TEST(Preferences, AFailedSaveIsReportedAndMadeUpForByTheNext) {
    HeadlessHost host;
    host.Launch();
    // Refuses the draft that a save writes first. It is held in an optional so that the test can
    // lift the refusal before the host quits.
    std::optional<FailingDisk> fullDisk(std::vector<FailingDisk::Refusal>{{"open", ENOSPC, "preferences.json.new"}});
    Preferences::SetInt("count", 2);
    Preferences::Save();
    host.Step();
    EXPECT_TRUE(host.HasLogged("The preferences were not saved"));

    fullDisk.reset();
    // No value has changed since the failed save, so Quit writes only if the failure was
    // remembered.
    host.Quit();
    host.Launch();
    EXPECT_EQ(Preferences::GetInt("count"), 2);
}

TEST(DiskWriter, BehindASlowWriteNobodyWaitsTheOrderHoldsAndOnlyTheLatestOfARunIsWritten) {
    HeadlessHost host;
    host.Launch();
    const auto folder = host.dataFolder.Path();
    std::string answered;
    const auto replace = [&](const std::string& name, const std::string& content) {
        // The callback adds its own content to the string, which thereby records which requests
        // were answered and in what order.
        DiskWriter::Replace(folder / name, Bytes(content.begin(), content.end()),
                            [&answered, content](const std::string&) { answered += content; });
    };
    // The first draft waits for the disk until the test lets it go on; every draft that is begun is noted, once though
    // its flush opens it again.
    std::promise<void> diskIsFree;
    const std::shared_future<void> isFree = diskIsFree.get_future().share();
    std::vector<std::string> drafts;
    // Set inside the disk hook and polled by the test, hence atomic.
    std::atomic<bool> hasBegun = false;
    FailingDisk disk(FailingDisk::Mishap::None);
    disk.beforeCall = [&](std::string_view call, std::string_view path) {
        const std::string name = std::filesystem::path(path).filename();
        // Counts only the opening of drafts, which end in .new, and skips a repeated opening of
        // the same one.
        if (call != "open" || !name.ends_with(".new") || (!drafts.empty() && drafts.back() == name)) return;
        drafts.push_back(name);
        // Only the first draft is held up; the later ones must pass, as nobody would release them.
        if (drafts.size() > 1) return;
        hasBegun = true;
        isFree.wait();
    };

    replace("slow", "1");
    while (!hasBegun) std::this_thread::yield();
    replace("often", "2");
    // Overtakes the content "2", which is still waiting, so that only "3" is written to this file.
    replace("often", "3");
    replace("last", "4");
    // Reaching this line shows that the calls above returned although the writer is blocked. Had
    // one of them waited, the release below would never come.
    EXPECT_FALSE(FileExists(folder / "last"));
    diskIsFree.set_value();
    DiskWriter::Finish();
    EXPECT_EQ(AsText(ReadFile(folder / "often")), "3");
    EXPECT_EQ(AsText(ReadFile(folder / "last")), "4");
    // One draft for "often" stands for its two requests, and the files keep the order in which
    // they were asked for.
    EXPECT_THAT(drafts, testing::ElementsAre("slow.new", "often.new", "last.new"));
    // The overtaken request is answered too, in its turn.
    EXPECT_EQ(answered, "1234");
}

TEST(DiskWriter, EachSpellOfFailedWritesIsToldOnceAndEndsWhenTheFileIsWrittenAgain) {
    HeadlessHost host;
    host.Launch();
    const auto file = host.dataFolder.Path() / "record";
    int spells = 0;
    DiskWriter::OnTroubleBegan().Subscribe([&spells](const std::string&) { ++spells; });
    // A disk that refuses the draft makes the write fail until it takes it again.
    for (const bool isBlocked : {true, true, false, true, false, true}) {
        std::optional<FailingDisk> fullDisk;
        if (isBlocked) fullDisk.emplace(std::vector<FailingDisk::Refusal>{{"open", ENOSPC, "record.new"}});
        DiskWriter::Replace(file, Bytes{1}, {});
        // Settles this write before the disk changes, since requests for the same file that are
        // still waiting may be merged into one.
        DiskWriter::Finish();
    }
    EXPECT_EQ(spells, 3);
}

TEST(DiskWriter, RunningOutOfMemoryAtAnyPointLosesNoLaterSave) {
    if (!CanFailAllocations()) GTEST_SKIP() << "The sanitizers keep their own allocator.";
    const TemporaryFolder folder;
    const auto file = folder.Path() / "record";
    // Each allocation of a write in turn fails, in a process of its own, so that a writer left waiting for ever shows
    // as a child that the alarm ends.
    constexpr unsigned patienceSeconds = 20;
    // Stays true while the chosen allocation was reached. The first run that gets by without
    // reaching it has covered them all and ends the loop.
    bool hasStruck = true;
    for (std::int64_t allocation = 0; hasStruck; ++allocation) {
        // The child must not inherit a lock that a thread of the parent holds.
        DiskWriter::Finish();
        BackgroundWork::Finish();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // If the writer hangs, the signal kills the child, and the parent sees that it did not
            // exit by itself.
            alarm(patienceSeconds);
            FailAllocationAfter(allocation);
            try {
                DiskWriter::Replace(file, Bytes{1}, [](const std::string&) {});
                DiskWriter::Finish();
            } catch (const std::bad_alloc&) {
                // The caller hears of it; what counts is what comes next.
            }
            // Below zero means the failure has taken place. It is read before the next line
            // switches the mechanism off.
            const bool struck = AllocationsBeforeFailure() < 0;
            FailAllocationAfter(-1);
            // An answer is empty on success, so this start value makes a callback that never runs
            // count as a failure.
            std::string answer = "none";
            DiskWriter::Replace(file, Bytes{2}, [&answer](const std::string& failure) { answer = failure; });
            DiskWriter::Finish();
            BackgroundWork::Finish();
            const bool isWritten = answer.empty() && ReadFile(file) == Bytes{2};
            // Bit 0 reports a lost save and bit 1 that no failure struck: 0 is a good run, 2 a
            // good one that ends the loop. _exit skips the cleanup that the child has inherited
            // from the parent.
            _exit((isWritten ? 0 : 1) + (struck ? 0 : 2));
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << "a failure at allocation " << allocation << " left the writer stuck";
        EXPECT_EQ(WEXITSTATUS(status) & 1, 0) << "a failure at allocation " << allocation << " lost the next save";
        hasStruck = (WEXITSTATUS(status) & 2) == 0;
    }
}

// What the audio delay reads at a launch, with the launch's finding; 0 when it is not stored.
std::pair<int, KeptFile::Outcome> LaunchAndReadDelay(HeadlessHost& host) {
    // The host has quit by the time the result is returned, so callers can go on to inspect or
    // replace the files.
    host.Launch();
    const auto found = std::pair(Preferences::GetInt("latency"), Preferences::Reading().outcome);
    host.Quit();
    return found;
}

// Reads the stored delay straight from a file, past the preferences. Content that doesn't parse to
// an object gives 0, just like an object without the key.
int DelayIn(const std::filesystem::path& file) {
    try {
        return nlohmann::json::parse(AsText(ReadFile(file))).value("latency", 0);
    } catch (const std::exception&) {
        return 0;
    }
}

TEST(Preferences, ResetLeavesNoCopyForTheOldOnesToComeBackFrom) {
    HeadlessHost host;
    host.Launch();
    Preferences::SetInt("latency", 180);
    host.Quit();
    // This further launch leaves a copy of the good file. The assertion below makes sure that
    // there is something a reset has to clear.
    LaunchAndReadDelay(host);
    ASSERT_EQ(DelayIn(KeptFile::CopyOf(host.dataFolder.Path() / "preferences.json")), 180);

    host.Launch();
    Preferences::DeleteAll();
    Preferences::SetInt("debugStage", 1);
    host.Quit();
    // With the main file cut off, a launch would turn to the copy. It must find nothing of the old
    // delay there and report the loss.
    ReplaceFile(host.dataFolder.Path() / "preferences.json", AsBytes("{\"debugStage\": "));
    EXPECT_EQ(LaunchAndReadDelay(host), std::pair(0, KeptFile::Outcome::Lost));
}

TEST(Preferences, TheOpenSongsOfTwoHundredOwnSongsSurviveARelaunch) {
    HeadlessHost host;
    host.Launch();
    std::string openSongs;
    // The names add up to 5690 bytes, which takes the file past the size asserted below.
    for (int song = 0; song < 200; ++song) openSongs += "my-own-song-" + std::to_string(song) + "-extended-mix|";
    Preferences::SetString("StagesUnlock", openSongs);
    Preferences::SetInt("latency", 180);
    host.Quit();
    // Well beyond a few KiB, as the file is after years of play.
    ASSERT_GT(std::filesystem::file_size(host.dataFolder.Path() / "preferences.json"), 5000);

    // Twice, because a launch may itself renew files: the second one reads what the first has
    // left.
    for (int launch = 0; launch < 2; ++launch) {
        EXPECT_EQ(LaunchAndReadDelay(host), std::pair(180, KeptFile::Outcome::Read)) << launch;
    }
    host.Launch();
    EXPECT_EQ(Preferences::GetString("StagesUnlock"), openSongs);
}

TEST(Preferences, OnesRestoredOnlyInMemoryAreWrittenAtTheNextSave) {
    HeadlessHost host;
    const auto file = host.dataFolder.Path() / "preferences.json";
    host.Launch();
    Preferences::SetInt("latency", 180);
    host.Quit();
    // Leaves the copy from which the damaged file is restored below.
    LaunchAndReadDelay(host);
    ReplaceFile(file, AsBytes("{\"latency\": 1"));
    {
        // The full disk keeps the launch from writing the restored values back. It ends with this
        // block, before the save.
        const FailingDisk full(FailingDisk::Mishap::Full);
        host.Launch();
        EXPECT_EQ(Preferences::Reading().outcome, KeptFile::Outcome::RestoredInMemory);
    }
    // Nothing has changed since the launch: the save point alone writes them back.
    Preferences::Save();
    DiskWriter::Finish();
    EXPECT_EQ(DelayIn(file), 180);
}

TEST(Preferences, NoStopOfTheDiskAtAnyStepOfALaunchASaveARestoreOrAResetLosesWhatWasSafelySaved) {
    using Outcome = KeptFile::Outcome;
    // One host and one folder serve all scenarios; the files are laid out anew before each run.
    HeadlessHost host;
    const auto file = host.dataFolder.Path() / "preferences.json";
    const auto copy = KeptFile::CopyOf(file);
    // The two delays tell the states apart: 120 is the one saved before, 180 the one being saved
    // or restored, and 0 means none.
    const std::string older = "{\"latency\": 120}";
    const std::string newer = "{\"latency\": 180}";
    const auto setDelay = [] { Preferences::SetInt("latency", 180); };
    const auto reset = [] {
        Preferences::DeleteAll();
        Preferences::SetInt("debugStage", 1);
    };
    const struct {
        const char* name;
        std::vector<std::pair<std::string, std::string>> files;
        std::function<void()> work;
        // The delays a later launch may find, wherever the work was stopped. A save may leave the
        // old or the new one, never 0; a restore has to end at 180.
        std::set<int> delayAfter;
        bool isRestore = false;
    } scenarios[] = {
        {"first launch", {}, setDelay, {0, 180}},
        {"save", {{"preferences.json", older}, {"preferences.json.backup", older}}, setDelay, {120, 180}},
        {"restore", {{"preferences.json", "{\"lat"}, {"preferences.json.backup", newer}}, [] {}, {180}, true},
        {"cut-off restore",
         {{"preferences.json.unreadable", "{\"lat"}, {"preferences.json.backup", newer}},
         [] {},
         {180},
         true},
        {"reset", {{"preferences.json", newer}, {"preferences.json.backup", newer}}, reset, {0, 180}},
    };
    for (const auto& scenario : scenarios) {
        SCOPED_TRACE(scenario.name);
        const std::size_t calls = TryEveryStep({
            .prepare = [&] { LayOut(host.dataFolder.Path(), scenario.files); },
            .work =
                [&] {
                    host.Launch();
                    // Taken right after the launch, because it tells how the files were found
                    // before the scenario's own work changes them.
                    const Outcome outcome = Preferences::Reading().outcome;
                    scenario.work();
                    host.Quit();
                    // The outcome travels as the step's plain integer answer and is cast back in
                    // the check.
                    return static_cast<int>(outcome);
                },
            .check =
                [&](const CrashStep& run) {
                    SCOPED_TRACE(run.Name());
                    const auto told = static_cast<Outcome>(run.answer);
                    // A killed run has no outcome to tell. One that came through must admit that
                    // it restored something.
                    if (!run.WasKilled() && scenario.isRestore) {
                        EXPECT_THAT(told, testing::AnyOf(Outcome::Restored, Outcome::RestoredInMemory));
                        // This outcome promises that the file is whole again, while the one in
                        // memory makes no such promise about the disk.
                        if (told == Outcome::Restored) {
                            EXPECT_EQ(DelayIn(file), 180);
                        }
                    }
                    // Several launches in a row, because recovery writes files too and must
                    // neither change its result nor need repeating.
                    for (int relaunch = 0; relaunch < 3; ++relaunch) {
                        const auto [delay, outcome] = LaunchAndReadDelay(host);
                        EXPECT_TRUE(scenario.delayAfter.contains(delay)) << delay << " at " << relaunch;
                        // What the game was told and what the file holds must agree after every
                        // launch.
                        EXPECT_EQ(DelayIn(file), delay);
                        // A file that was read without trouble must have a copy of the same state
                        // to fall back on.
                        if (outcome == Outcome::Read) {
                            EXPECT_EQ(DelayIn(copy), delay);
                        }
                        // Once the delay is gone, a copy that still held it could bring it back
                        // after later damage.
                        if (delay == 0) {
                            EXPECT_EQ(DelayIn(copy), 0);
                        }
                        // Only the first launch may find anything to repair.
                        if (relaunch > 0) {
                            EXPECT_THAT(outcome, testing::AnyOf(Outcome::Read, Outcome::Missing));
                        }
                    }
                    // Lets background work from these launches end before the folder is laid out
                    // for the next step.
                    BackgroundWork::Finish();
                },
        });
        // Guards against a run in which hardly any disk call was counted and so hardly any stop
        // was tried.
        EXPECT_GT(calls, 3);
    }
}

TEST(Resources, ANameCannotLeaveTheAssetsFolder) {
    HeadlessHost host;
    const auto root = host.dataFolder.Path();
    // Set before Launch and placed inside the data folder, so that a file just outside the assets
    // can be created and asked for.
    host.assetsFolder = root / "assets";
    std::filesystem::create_directories(root / "assets/tracks");
    ReplaceFile(root / "assets/tracks/song.json", AsBytes("inside"));
    ReplaceFile(root / "secret", AsBytes("outside"));
    host.Launch();

    // The name is given without its extension and finds song.json.
    EXPECT_EQ(Resources::LoadText("tracks/song"), "inside");
    // The first two climb out by dots, one of them by way of a folder that exists. The third is
    // absolute, and std::filesystem drops the left side when such a path is joined to a folder.
    // "tracks" is a folder and holds no text of its own.
    for (const std::string& name : {std::string("../secret"), std::string("tracks/../../secret"),
                                    (root / "secret").string(), std::string("tracks"), std::string()}) {
        EXPECT_EQ(Resources::LoadText(name), std::nullopt) << name;
    }
}

}  // namespace
