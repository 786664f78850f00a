/*
 * Checks how a song gets from the file dialog into the data folder. The picker tests open a
 * dialog, answer it with real key presses or leave it without a program to run, and step the host
 * until a path or a failure arrives. The others call ImportFile directly and look at where the
 * copy lands, what it leaves untouched and what remains after a refusal.
 */
#include "desktop/services/dialog_picker.h"

#include <gmock/gmock.h>

#include "data/www_helper.h"
#include "desktop/services/imported_files.h"
#include "outside_world.h"
#include "support/child_process.h"
#include "support/full_disk.h"
#include "support/headless_host.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class PickerTest : public testing::Test {
protected:
    PickerTest() { host.Launch(); }

    fs::path MakeFile(const std::string& name, std::string_view content) const {
        ReplaceFile(music.Path() / name, AsBytes(content));
        return music.Path() / name;
    }

    void Open() {
        // Cleared first, or IsAnswered would take the previous dialog's answer for this one's.
        picked = failure = "";
        picker.Show({.title = "Select MP3 file", .mimeType = "audio/*", .copyToLocal = true},
                    {[this](const std::string& path) { picked = path; },
                     [this](const std::string& message) { failure = message; }});
    }

    // Runs one frame before it looks, so polling it is also what moves the host on.
    bool IsAnswered() {
        host.Step();
        return !picked.empty() || !failure.empty();
    }

    // Nothing tells when the dialog is ready for a key, so it is pressed until it has had its effect.
    void AnswerDialog(const std::string& key) {
        AwaitOutside("the dialog's answer", [&] {
            ChildProcess({"xdotool", "search", "--onlyvisible", "--name", "^Select MP3 file$", "windowfocus", "key",
                          "--window", "0", key})
                .Wait();
            return IsAnswered();
        });
    }

    HeadlessHost host;
    TemporaryFolder music;
    DialogPicker picker;
    std::string picked;
    std::string failure;
};

TEST_F(PickerTest, APathWithBlanksQuotesAndKoreanArrivesIntactAndACancelledDialogFails) {
    const VirtualDisplay display;
    const TemporaryFolder home;
    // Blanks, both kinds of quotes and $(me), which a shell would replace if the name were ever
    // read as part of a command.
    const std::string name = "아리랑 \"live\" - it's $(me).mp3";
    // The real dialog, opened with the song already selected.
    const fs::path launcher = home.Path() / "zenity";
    // Stands in front of the real zenity on the PATH. It drops the first entry, its own folder,
    // before the exec, as otherwise it would start itself again. The song comes in through a
    // quoted variable, so the shell does not split or expand its name.
    ReplaceFile(launcher, AsBytes("#!/bin/sh\nPATH=${PATH#*:} exec zenity \"$@\" \"--filename=$SONG\"\n"));
    fs::permissions(launcher, fs::perms::owner_all);
    // xdotool works on X11 windows, so the dialog is sent to the virtual display with the x11
    // backend. The UTF-8 locale is there for the Korean name.
    const ScopedVariable variables[] = {{"PATH", home.Path().string() + ":" + std::getenv("PATH")},
                                        {"SONG", MakeFile(name, "the song")},
                                        {"DISPLAY", display.Name()},
                                        {"GDK_BACKEND", "x11"},
                                        {"DBUS_SESSION_BUS_ADDRESS", "disabled:"},
                                        {"GSETTINGS_BACKEND", "memory"},
                                        {"XDG_DATA_HOME", home.Path()},
                                        {"LC_ALL", "C.UTF-8"}};
    Open();
    AnswerDialog("Return");
    ASSERT_EQ(picked, host.dataFolder.Path() / "imports/1" / name) << failure;
    EXPECT_EQ(AsText(ReadFile(picked)), "the song");

    Open();
    AnswerDialog("Escape");
    EXPECT_EQ(failure, "No file was selected.");
}

TEST_F(PickerTest, SaysWhatToInstallWhereThereIsNoDialog) {
    // The only folder on the PATH is an empty one, so no dialog program can be found.
    const ScopedVariable path("PATH", music.Path());
    Open();
    ASSERT_TRUE(IsAnswered());
    EXPECT_THAT(failure, HasSubstr("Install zenity"));
}

TEST_F(PickerTest, ACopyKeepsItsNameAndReplacesNothing) {
    const fs::path& data = host.dataFolder.Path();
    ReplaceFile(data / "Song.mp3", AsBytes("downloaded"));
    // Both sources have the same name, and the second overwrites the first in the music folder.
    // The copies must still be two files, each with its own content.
    const fs::path first = ImportFile(MakeFile("Song.mp3", "first"), "", data);
    const fs::path second = ImportFile(MakeFile("Song.mp3", "second"), "", data);

    EXPECT_EQ(second.filename(), "Song.mp3");
    EXPECT_EQ(AsText(ReadFile(data / "Song.mp3")), "downloaded");
    EXPECT_EQ(AsText(ReadFile(first)), "first");
    EXPECT_EQ(AsText(ReadFile(second)), "second");
    // A wanted name that climbs out of its folder is refused, and so, in the next line, is a
    // source that is a folder.
    EXPECT_THROW(ImportFile(first, "../../UserData", data), std::runtime_error);
    EXPECT_THROW(ImportFile(music.Path(), "", data), std::runtime_error);

    // Larger than any song's file, and refused before it is read.
    const fs::path huge = MakeFile("Huge.mid", "");
    // One byte over the limit. Resizing sets the length without the test having to write that
    // much.
    fs::resize_file(huge, WWWHelper::largestDownloadBytes + 1);
    EXPECT_THROW(ImportFile(huge, "", data), std::runtime_error);
    EXPECT_FALSE(FileExists(data / "imports/1/Huge.mid"));
}

// A folder of the copies that is a link leads out of the data folder, and the copy is never written there.
TEST_F(PickerTest, ACopyGoesOnlyIntoFoldersOfTheDataFolderItself) {
    const fs::path& data = host.dataFolder.Path();
    const fs::path song = MakeFile("Song.mp3", "mine");
    fs::create_directories(data / "imports");
    // The first numbered folder is a link to the music folder, so the copy has to pass over it and
    // go into 2.
    fs::create_directory_symlink(music.Path(), data / "imports/1");
    EXPECT_EQ(ImportFile(song, "Copy.mp3", data), data / "imports/2/Copy.mp3");
    EXPECT_FALSE(fs::exists(music.Path() / "Copy.mp3"));

    // Removes the link itself and not what it points to, so the song in the music folder is still
    // there for the next part.
    fs::remove_all(data / "imports");
    // Now imports itself is the link, once to a real folder and once to a missing one. No other
    // folder can be used instead, so the import fails, and it must not create anything at the
    // link's target either.
    for (const bool isDangling : {false, true}) {
        fs::create_directory_symlink(isDangling ? music.Path() / "nothing" : music.Path(), data / "imports");
        EXPECT_THAT([&] { ImportFile(song, "Copy.mp3", data); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("could not be copied")));
        EXPECT_FALSE(fs::exists(music.Path() / "1"));
        EXPECT_FALSE(fs::exists(music.Path() / "nothing"));
        fs::remove(data / "imports");
    }
}

TEST_F(PickerTest, ACopyThatTheDiskRefusesLeavesNothingAndTheNextOneWorks) {
    const fs::path& data = host.dataFolder.Path();
    const fs::path song = MakeFile("Song.mp3", std::string(300'000, 'x'));
    {
        // Room for 100,000 bytes against a song of 300,000, so the copy breaks off. The limit ends
        // with this block, before the second attempt.
        const FullDisk disk(100'000);
        EXPECT_THAT([&] { ImportFile(song, "", data); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("could not be copied")));
    }
    // Empty folders may stay behind, but no part of a file.
    for (const auto& entry : fs::recursive_directory_iterator(data / "imports")) {
        EXPECT_FALSE(entry.is_regular_file()) << entry.path();
    }
    const fs::path copy = ImportFile(song, "", data);
    // The failed attempt has not used up its number: the next copy still goes into 1.
    EXPECT_EQ(copy, data / "imports/1/Song.mp3");
    EXPECT_EQ(fs::file_size(copy), 300'000u);
}

}  // namespace
