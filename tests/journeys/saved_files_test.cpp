// What becomes of the player's progress when its files are damaged, or the disk fills.
#include "base/text.h"
#include "engine/controls/button.h"
#include "engine/controls/text.h"
#include "engine/io/disk_writer.h"
#include "engine/io/preferences.h"
#include "flow/popups/popup_mes_box.h"
#include "gameplay/level/stars.h"
#include "journeys/journey.h"
#include "support/failing_disk.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

// Keeps the first two thirds, rounded down: 100 bytes become 66.
Bytes Truncated(const Bytes& good) {
    return {good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() * 2 / 3)};
}

// Takes an argument it does not need so that it has the same signature as the other two kinds of
// damage and can stand in one list with them.
Bytes Empty(const Bytes&) {
    return {};
}

// Overwrites the content but keeps the length, so a check of the size alone would not notice. The
// bytes follow from their index, 0 and then 187 for the first two, so each run of the test sees
// the same damage.
Bytes Noise(const Bytes& good) {
    Bytes noise(good.size());
    for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<std::uint8_t>(i * 2654435761U >> 13);
    return noise;
}

class SavedFiles : public Journey {
protected:
    // Puts one mark in each file: three stars for the first song in the save, and a latency of 120
    // in the preferences. The tests tell by these two which file came back.
    void SetUp() override {
        game.StoreProgress([](UserData& record) { record.stages[1]->rank = 3; });
        game.StorePreferences([] { Preferences::SetInt("latency", 120); });
    }

    // The launch after the damage: it answers what the player is told, and closes the box.
    // As it reads: a joiner that keeps a path's first slash on its line is not seen.
    static std::string BoxText() { return Replace(GameRig::Manager().popupMesBox->title->text, "\u2060", ""); }

    // Waits for the message, so it suits launches that have something to tell. The text is read
    // before the click closes the box, and the game is left running on the song list for the
    // caller to quit.
    std::string LaunchAndRead() {
        game.Launch();
        const PopupMesBox& box = *GameRig::Manager().popupMesBox;
        const ControlHandle ok = game.WaitFor(box.okButton->Object().name);
        const std::string told = BoxText();
        ok.Click();
        game.WaitForSongList();
        return told;
    }

    fs::path File(const std::string& name) const { return game.dataFolder.Path() / name; }

    // Finds numbered names such as ".unreadable-2" as well. The order of a directory listing is
    // not defined, so callers rely on the number of files, or on a single one.
    static std::vector<fs::path> SetAside(const fs::path& folder) {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().string().find(".unreadable") != std::string::npos) files.push_back(entry.path());
        }
        return files;
    }
};

TEST_F(SavedFiles, ADamagedSaveAfterAGoodOneBringsItsProgressBackAndSaysWhere) {
    const fs::path save = File("UserData.gd");
    for (const auto damage : {Truncated, Empty, Noise}) {
        // A launch that reads it keeps it as the copy.
        game.LaunchToSongList();
        game.Quit();
        // Read after the game has quit, when its last save is on disk. The damaged bytes are
        // remembered, as the file kept aside must match them exactly.
        const Bytes damaged = damage(ReadFile(save));
        ReplaceFile(save, damaged);

        const std::string told = LaunchAndRead();
        EXPECT_THAT(told, HasSubstr("progress as saved on"));
        // Ends the test if nothing was kept, since the next line takes the first element.
        ASSERT_EQ(SetAside(game.dataFolder.Path()).size(), 1);
        const fs::path keptAs = SetAside(game.dataFolder.Path()).front();
        EXPECT_THAT(told, HasSubstr(keptAs.string()));
        EXPECT_EQ(ReadFile(keptAs), damaged);
        EXPECT_EQ(game.Song(0).rank, 3);
        EXPECT_EQ(game.Song(1).unlock, 1);
        // Frees the name for the next kind of damage, which again expects exactly one file.
        fs::remove(keptAs);

        // A second launch reaches the song list with no message to close, so the restored save
        // must have been written back and not just held in memory.
        game.Relaunch();
        EXPECT_TRUE(game.IsOnSongList());
        EXPECT_EQ(game.Song(0).rank, 3);
        game.Quit();
    }
}

TEST_F(SavedFiles, WhenTheCopyIsDamagedTooThePlayerStartsAfreshAndLearnsWhereTheSaveWasKept) {
    game.LaunchToSongList();
    game.Quit();
    // The save and its copy are damaged in different ways, so neither can stand in for the other.
    ReplaceFile(File("UserData.gd"), Truncated(ReadFile(File("UserData.gd"))));
    ReplaceFile(File("UserData.gd.backup"), Noise(ReadFile(File("UserData.gd.backup"))));

    const std::string told = LaunchAndRead();
    EXPECT_THAT(told, HasSubstr("no earlier copy"));
    EXPECT_THAT(told, HasSubstr(File("UserData.gd.unreadable").string()));
    EXPECT_TRUE(FileExists(File("UserData.gd.backup.unreadable")));
    EXPECT_EQ(game.Song(0).rank, 0);
    // The preferences are a file of their own and survive the loss of both saves.
    EXPECT_EQ(Preferences::GetInt("latency"), 120);
}

TEST_F(SavedFiles, DamagedPreferencesComeBackFromTheirCopyInTheSameMessage) {
    game.LaunchToSongList();
    game.Quit();
    // Cut off in the middle of the number. A reader that accepted the part it could make out would
    // give 1, not the 120 of the copy.
    ReplaceFile(File("preferences.json"), AsBytes("{\"latency\": 1"));
    ReplaceFile(File("UserData.gd"), {});

    const std::string told = LaunchAndRead();
    EXPECT_THAT(told, HasSubstr("progress as saved on"));
    EXPECT_THAT(told, HasSubstr("the last good ones"));
    EXPECT_EQ(Preferences::GetInt("latency"), 120);
    EXPECT_EQ(game.Song(0).rank, 3);
    EXPECT_EQ(AsText(ReadFile(File("preferences.json.unreadable"))), "{\"latency\": 1");
}

TEST_F(SavedFiles, EachDamageHasItsOwnHeading) {
    const struct {
        bool isSaveDamaged, areSettingsDamaged;
        const char* heading;
        const char* notHeading;
    } cases[] = {{true, false, "DAMAGED SAVE", "SETTINGS"},
                 {false, true, "DAMAGED SETTINGS", "SAVE"},
                 {true, true, "DAMAGED SAVE", "SETTINGS"}};
    // With both files damaged, the heading names the save alone. The settings are still checked to
    // have come back.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.heading);
        game.LaunchToSongList();
        game.Quit();
        if (test.isSaveDamaged) ReplaceFile(File("UserData.gd"), Truncated(ReadFile(File("UserData.gd"))));
        if (test.areSettingsDamaged) ReplaceFile(File("preferences.json"), AsBytes("{\"latency\": 1"));

        const std::string told = LaunchAndRead();
        // The heading is all that stands before the first line break. With no break at all, the
        // whole text is taken.
        const std::string heading = told.substr(0, told.find("\n"));
        EXPECT_THAT(heading, HasSubstr(test.heading));
        EXPECT_THAT(heading, Not(HasSubstr(test.notHeading)));
        EXPECT_EQ(Preferences::GetInt("latency"), 120);
        EXPECT_EQ(game.Song(0).rank, 3);
        game.Quit();
    }
}

TEST_F(SavedFiles, TheMessageNamesOnlyWhatThisLaunchFoundAndKept) {
    const fs::path save = File("UserData.gd");
    // The name that damage gets first. Each round fills it beforehand, so new damage has to go to
    // the same name with "-2" added.
    const std::string firstKept = save.string() + ".unreadable";
    const struct {
        const char* name;
        // Runs after a sound launch has ended, so it starts from a good save, good preferences and
        // fresh copies of both.
        std::function<void()> change;
        // Fragments that must and must not be in the message. The full stop after a path matters:
        // ".unreadable-2." does not contain ".unreadable.", so the message is shown to name the
        // new file and not the old one.
        std::vector<std::string> told, notTold;
        const char* keptAs;
    } cases[] = {
        {"a save removed by hand beside the damage of another day",
         [&] { fs::remove(save); },
         {"MISSING SAVE", "Your save was missing", "progress as saved on"},
         {".unreadable", "could not be read", "DAMAGED"},
         nullptr},
        {"a save removed by hand after a restore that ended",
         [&] {
             // A complete damage and restore happens first. The launch that is tested then finds a
             // save that is simply gone, and must not tell the earlier story again.
             ReplaceFile(save, Truncated(ReadFile(save)));
             LaunchAndRead();
             game.Quit();
             fs::remove(save);
         },
         {"MISSING SAVE", "Your save was missing", "progress as saved on"},
         {".unreadable", "could not be read", "DAMAGED"},
         nullptr},
        {"a save removed by hand after a restore that ended only at the next save",
         [&] {
             ReplaceFile(save, Truncated(ReadFile(save)));
             {
                 // The disk is full for the launch alone. The restored save can reach it when the
                 // game quits outside this block, and is then removed.
                 const FailingDisk full(FailingDisk::Mishap::Full);
                 LaunchAndRead();
             }
             game.Quit();
             fs::remove(save);
         },
         {"MISSING SAVE", "Your save was missing", "progress as saved on"},
         {".unreadable", "could not be read", "DAMAGED"},
         nullptr},
        {"settings removed by hand",
         [&] { fs::remove(File("preferences.json")); },
         {"MISSING SETTINGS", "Your settings were missing"},
         {".unreadable", "could not be read", "DAMAGED"},
         nullptr},
        {"a restore cut off after the save was kept aside",
         [&] {
             // Leaves the files as if the game had stopped between moving the damage aside and
             // writing the save back. The save is absent, yet the message has to say that it was
             // unreadable and not that it was missing.
             ReplaceFile(save, Truncated(ReadFile(save)));
             fs::rename(save, firstKept + "-2");
         },
         {"could not be read", firstKept + "-2."},
         {firstKept + "."},
         "UserData.gd.unreadable-2"},
        {"a name for the damage that is a link to the save",
         [&] {
             // The first name is taken by a link that leads back to the save itself. Damage kept
             // under that name would only point at its own source, so the next name is expected.
             ReplaceFile(save, Truncated(ReadFile(save)));
             fs::remove(firstKept);
             fs::create_symlink(save, firstKept);
         },
         {"could not be read", firstKept + "-2."},
         {firstKept + "."},
         "UserData.gd.unreadable-2"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Takes away what the round before kept, so that the names begin afresh.
        for (const fs::path& kept : SetAside(game.dataFolder.Path())) fs::remove(kept);
        // Damage of another day, and launches since that refreshed the copies.
        ReplaceFile(firstKept, AsBytes("another day's damage"));
        game.LaunchToSongList();
        game.Quit();
        test.change();
        // Notes the expected bytes before the launch moves them. They are read from the save where
        // there is one, and from the name already given where the restore was cut off. Rounds that
        // expect nothing new aside leave this empty.
        const auto damage = !test.keptAs ? Bytes() : FileExists(save) ? ReadFile(save) : ReadFile(File(test.keptAs));

        const std::string told = LaunchAndRead();
        for (const std::string& fragment : test.told) EXPECT_THAT(told, HasSubstr(fragment));
        for (const std::string& fragment : test.notTold) EXPECT_THAT(told, Not(HasSubstr(fragment)));
        EXPECT_EQ(game.Song(0).rank, 3);
        EXPECT_EQ(Preferences::GetInt("latency"), 120);
        // Where nothing new is expected, there is no file to compare with.
        if (test.keptAs) {
            EXPECT_EQ(ReadFile(File(test.keptAs)), damage);
        }
        // Each launch after it finds the files in order, and keeps nothing more aside.
        const std::size_t keptAside = SetAside(game.dataFolder.Path()).size();
        for (int relaunch = 0; relaunch < 2; ++relaunch) {
            game.Relaunch();
            EXPECT_TRUE(game.IsOnSongList());
        }
        // The relaunches must neither report nor keep anything further. A number that grew would
        // mean that the restored files were found damaged again.
        EXPECT_EQ(SetAside(game.dataFolder.Path()).size(), keptAside);
        game.Quit();
    }
}

TEST_F(SavedFiles, AFileRemovedByHandBesideADamagedCopyIsToldAsMissingWithNothingToBringBack) {
    const struct {
        const char* file;
        std::string damage, told, notTold;
    } cases[] = {
        {"UserData.gd", "no save", "Your save was missing, and its copy could not be read",
         "Your save could not be read"},
        {"preferences.json", "{\"latency\": 1", "Your settings were missing, and their copy could not be read",
         "Your settings could not be read"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.file);
        game.LaunchToSongList();
        game.Quit();
        // Only the copy is damaged, and the file itself is then removed. The message must call the
        // file missing and speak of the copy as the unreadable one.
        ReplaceFile(File(std::string(test.file) + ".backup"), AsBytes(test.damage));
        fs::remove(File(test.file));

        const std::string told = LaunchAndRead();
        EXPECT_THAT(told, HasSubstr(test.told));
        EXPECT_THAT(told, Not(HasSubstr(test.notTold)));
        EXPECT_THAT(told, HasSubstr("MISSING"));
        EXPECT_THAT(told, Not(HasSubstr("DAMAGED")));
        // The damaged copy is kept aside all the same.
        EXPECT_EQ(AsText(ReadFile(File(std::string(test.file) + ".backup.unreadable"))), test.damage);
        game.Quit();
    }
}

TEST_F(SavedFiles, ARestoreThatAFullDiskKeepsFromTheDiskIsNotSaidToBeBroughtBackAndComesBackNextTime) {
    game.LaunchToSongList();
    game.Quit();
    ReplaceFile(File("UserData.gd"), Truncated(ReadFile(File("UserData.gd"))));
    {
        // Stays in force until the game has been killed, so that neither the restore nor a later
        // save can reach the disk within this block.
        const FailingDisk full(FailingDisk::Mishap::Full);
        const std::string told = LaunchAndRead();
        EXPECT_THAT(told, HasSubstr("could not yet be written back"));
        EXPECT_THAT(told, Not(HasSubstr("has been brought back")));
        // The progress is back in play although nothing could be written.
        EXPECT_EQ(game.Song(0).rank, 3);
        // A quit would be one more chance to save. Killing the game leaves the damaged state on
        // disk for the next launch to find.
        game.Kill();
    }
    // The disk takes writes again, so this time the message may say that the progress has been
    // brought back.
    EXPECT_THAT(LaunchAndRead(), HasSubstr("has been brought back"));
    EXPECT_EQ(game.Song(0).rank, 3);
}

TEST_F(SavedFiles, ADamagedSaveThatNothingCanKeepIsNeverSavedOverAndTheMessageSaysSo) {
    game.LaunchToSongList();
    game.Quit();
    const Bytes damaged = Truncated(ReadFile(File("UserData.gd")));
    ReplaceFile(File("UserData.gd"), damaged);
    std::string told;
    {
        // An immutable file on a full disk: no second name, no room for a copy, and it cannot be moved.
        const FailingDisk disk({{"linkat", EPERM, "UserData.gd"}, {"rename", EPERM, "UserData.gd"}, {"write", ENOSPC}});
        told = LaunchAndRead();
    }
    EXPECT_THAT(told, HasSubstr("is in play again"));
    EXPECT_THAT(told, HasSubstr("stays as it is at " + File("UserData.gd").string()));
    EXPECT_THAT(told, Not(HasSubstr("could not yet be written back")));
    EXPECT_THAT(told, Not(HasSubstr("was kept as")));
    EXPECT_EQ(game.Song(0).rank, 3);
    // The disk has recovered by now, and the finished song and the quit would each give reason to
    // save. The file must still hold the damaged bytes, as no other place has them.
    game.OpenSong(1);
    game.Play();
    game.WaitFor("GameOver/BackButton").Click();
    game.WaitForSongList();
    game.Quit();
    EXPECT_EQ(ReadFile(File("UserData.gd")), damaged);

    // Once the disk lets it be kept, it is, and the copy comes back.
    EXPECT_THAT(LaunchAndRead(), HasSubstr("has been brought back"));
    EXPECT_EQ(ReadFile(File("UserData.gd.unreadable")), damaged);
    EXPECT_EQ(game.Song(0).rank, 3);
}

TEST_F(SavedFiles, AResetThatCannotTakeTheSaveAwaySaysSo) {
    game.LaunchToSongList();
    {
        // The copy cannot be removed, so the save must stay too, or the copy would come back in its place unasked.
        const FailingDisk disk({{"unlink", EPERM, "UserData.gd.backup"}});
        // The first box is confirmed to start the reset. The splash marks the restart, and the box
        // after it carries the outcome, which is read below.
        GameRig::Manager().ResetGameData(true);
        game.WaitFor(GameRig::Manager().popupMesBox->okButton->Object().name).Click();
        game.RunUntil([] { return GameRig::Manager().splashCanvas->state == UIAnimation::State::IsShow; });
        game.WaitFor(GameRig::Manager().popupMesBox->okButton->Object().name);
    }
    EXPECT_THAT(BoxText(), HasSubstr("could not be deleted, so your progress is still there"));
    EXPECT_EQ(game.Song(0).rank, 3);
}

TEST_F(SavedFiles, ACopyThatCannotBeUpdatedIsToldOfOnceUntilItCanBeAgain) {
    // A directory in the copy's place keeps a file from being written there. Removing comes first
    // in both cases, and it works on a file, on an empty directory and on nothing at all.
    const auto copyIsBlocked = [this](bool isBlocked) {
        fs::remove(File("UserData.gd.backup"));
        if (isBlocked) fs::create_directory(File("UserData.gd.backup"));
    };
    // Gives the launch three seconds and then reads the box instead of waiting for its button,
    // since in half of the calls no message is expected. It quits each time, so that the next call
    // is a launch of its own.
    const auto isTold = [this] {
        game.Launch();
        game.Run(3);
        const std::string told = BoxText();
        game.Quit();
        return Contains(told, "could not update the copy") && Contains(told, File("UserData.gd.backup").string());
    };
    // Blocked twice in a row, it is told the first time only. One launch with a copy that can be
    // written ends the silence, and the next block is news again.
    copyIsBlocked(true);
    EXPECT_TRUE(isTold());
    EXPECT_FALSE(isTold());
    copyIsBlocked(false);
    EXPECT_FALSE(isTold());
    copyIsBlocked(true);
    EXPECT_TRUE(isTold());
}

TEST_F(SavedFiles, ADiskThatFillsDuringPlayIsToldOfOnceAndTheNextSaveAfterItHoldsEveryStar) {
    // Counts the times that trouble with the disk begins. Two songs and the preferences are saved
    // in vain, but together they are one spell, so this stays at 1 up to the end.
    int spells = 0;
    // Set before the launch, so that the count is listening by the time the disk fills.
    game.configure = [&spells] { DiskWriter::OnTroubleBegan().Subscribe([&spells](const std::string&) { ++spells; }); };
    game.LaunchToSongList();
    {
        const FailingDisk full(FailingDisk::Mishap::Full);
        game.OpenSong(1);
        game.Play();
        // Told once the result is up, and for long enough to be read.
        game.WaitFor("GameOver/BackButton");
        game.Run(3);
        EXPECT_THAT(GameRig::Toast(), HasSubstr("could not be saved"));
        // Lets the toast go, so that the check after the next song can only find a new one.
        game.Run(10);
        game.WaitFor("GameOver/BackButton").Click();
        game.WaitForSongList();
        game.OpenSong(2);
        game.Play();
        game.WaitFor("GameOver/BackButton").Click();
        game.WaitForSongList();
        EXPECT_THAT(GameRig::Toast(), Not(HasSubstr("could not be saved")));
        EXPECT_EQ(spells, 1);
        // The preferences go through the same full disk, and this value too must be there after
        // the relaunch.
        Preferences::SetInt("latency", 80);
        Preferences::Save();
        game.Step(2);
    }
    // Room has been made. Quitting is the next save point.
    game.Relaunch();
    EXPECT_EQ(game.Song(1).rank, 3);
    EXPECT_EQ(game.Song(2).rank, 3);
    EXPECT_EQ(game.Song(3).unlock, 1);
    EXPECT_EQ(Preferences::GetInt("latency"), 80);
    EXPECT_EQ(spells, 1);
}

// Every integer of the record, at the end of its type's range that `Limit` names.
template <template <class> class Limit, class T>
void AtLimits(T& value) {
    // Walks the record by the kind of each value: the fields of a record, the target of a shared
    // pointer, the elements of a sequence, and at last the integers themselves. What fits no
    // branch stays as it is.
    if constexpr (IsRecord<T>) {
        T::Fields([&](const char*, auto member) { AtLimits<Limit>(value.*member); });
    } else if constexpr (IsShared<T>) {
        // A null pointer has nothing to fill and is passed over.
        if (value) AtLimits<Limit>(*value);
    } else if constexpr (IsSequence<T>) {
        for (auto& element : value) AtLimits<Limit>(element);
    } else if constexpr (std::integral<T> && !std::same_as<T, bool>) {
        // For a 32-bit integer this is 2147483647 or -2147483648, according to the limit chosen.
        // Flags of type bool do not get here.
        value = Limit<T>::value;
    }
}

// Together with its counterpart below, this wraps a limit in a class template, the form in which
// it can be handed on as a template argument.
template <class T>
struct Most {
    static constexpr T value = std::numeric_limits<T>::max();
};
template <class T>
struct Least {
    static constexpr T value = std::numeric_limits<T>::min();
};

// Takes a record at its limits through a whole cycle: launch, one complete run, back to the list,
// and a relaunch that reads what was saved. It quits at the end, so that the next call can store a
// new record.
template <template <class> class Limit>
void ExpectToStartPlayAndSave(GameRig& game) {
    game.StoreProgress([](UserData& record) {
        AtLimits<Limit>(record);
        // Flags, not counters: one song must be open to be played.
        for (const StagePtr& row : record.stages) row->unlock = row == record.stages[1] ? 1 : 0;
    });
    game.LaunchToSongList();
    game.OpenSong(0);
    game.Play();
    game.WaitFor("GameOver/BackButton").Click();
    game.WaitForSongList();
    game.Relaunch();
    EXPECT_TRUE(game.IsOnSongList());
    EXPECT_GE(game.Song(0).rank, allStars);
    // Ranks added up as they were stored would overflow or leave this range. The upper bound is
    // full stars for each row of the record.
    EXPECT_THAT(GameState::TotalStars(),
                testing::AllOf(testing::Ge(allStars), testing::Le(allStars * std::ssize(GameRig::Record().stages))));
    // Counted, and not wrapped round.
    constexpr std::int64_t stored = Limit<std::int64_t>::value;
    // At the top the counter has to stay at 9223372036854775807, as one more would wrap round to
    // the lowest value. At the bottom there is room, so the play must have raised it.
    if constexpr (stored > 0) {
        EXPECT_EQ(game.Song(0).totalPlay, stored);
    } else {
        EXPECT_GT(game.Song(0).totalPlay, stored);
    }
    game.Quit();
}

TEST_F(SavedFiles, ASaveWithEveryCounterAtItsLimitsStartsPlaysAndSaves) {
    ExpectToStartPlayAndSave<Most>(game);
    ExpectToStartPlayAndSave<Least>(game);
}

}  // namespace
