/*
 * Runs the built notes and chart programs through the shell and checks exit status, standard
 * output and standard error together. Each test puts its input into a temporary folder with Put;
 * Run then starts a tool inside that folder, so the file names in a command are relative to it.
 */
#include <cstdlib>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "base/text.h"
#include "songs/content_key.h"
#include "support/headless_host.h"
#include "support/song_files.h"
#include "support/tones.h"

namespace {

using testing::FieldsAre;
using testing::MatchesRegex;

class SongTools : public testing::Test {
protected:
    struct Outcome {
        int status = 0;
        std::string output;
        std::string errors;
    };

    Outcome Run(const std::string& command) const {
        // The streams land in the files out and err beside the test's own input and are
        // overwritten by each run, so no input may bear those names.
        const std::string line =
            fmt::format("cd '{}' && '{}'/tools/{} >out 2>err", folder.Path().string(), BuildFolder().string(), command);
        const int ending = std::system(line.c_str());
        return {WEXITSTATUS(ending), AsText(ReadFile(folder.Path() / "out")), AsText(ReadFile(folder.Path() / "err"))};
    }

    void Put(const char* name, ByteView content) const { ReplaceFile(folder.Path() / name, content); }

    TemporaryFolder folder;
};

TEST_F(SongTools, NotesPrintsTheTimesOfPlainAndContentFiles) {
    HeadlessHost host;
    host.Launch();
    const Bytes midi = MakeNoteFile(EvenTimes(2.75, 0.5, 3));
    Put("song.mid", midi);
    Put("song.bin", EncryptContentFile(midi, ContentKey()));
    // The expected times begin at 3.25: the 2.75 that EvenTimes starts from is not among them.
    EXPECT_THAT(Run("notes song.mid"), FieldsAre(0, "3.2500\n3.7500\n", ""));
    EXPECT_THAT(Run("notes song.bin"), FieldsAre(0, "3.2500\n3.7500\n", ""));
}

TEST_F(SongTools, ChartWritesAFileThatNotesReads) {
    Put("song.mp3", EncodeMp3(MakePluckedSong(EvenTimes(3.2, 0.2, 51), 22050)));
    // The link's target is relative to the link's own folder, and does not exist until chart has
    // written it.
    std::filesystem::create_symlink("linked.mid", folder.Path() / "song.mid");
    EXPECT_THAT(Run("chart song.mp3 song.mid"), FieldsAre(0, "51 notes\n", ""));
    EXPECT_EQ(Split(Trim(Run("notes linked.mid").output), '\n').size(), 51u);
    EXPECT_EQ(Run("chart song.mp3 missing/song.mid").status, 1);
}

TEST_F(SongTools, BadInputGivesOneLineAndStatusOne) {
    Put("junk", AsBytes("neither music nor notes"));
    Put("empty", {});
    Put("junk.bin", Bytes(32));
    Put("quiet.mp3", EncodeMp3(MakeTone(2, 440, 0)));
    for (const char* command : {"notes", "notes missing", "notes empty", "notes junk", "notes junk.bin", "chart junk",
                                "chart missing out.mid", "chart junk out.mid", "chart quiet.mp3 out.mid"}) {
        // The pattern must match the whole text, so a second line of errors fails the test too.
        EXPECT_THAT(Run(command), FieldsAre(1, "", MatchesRegex("(notes|chart): [^\n]+\n"))) << command;
    }
    EXPECT_FALSE(FileExists(folder.Path() / "out.mid"));
}

}  // namespace
