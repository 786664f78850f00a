/*
 * Drives the song editor through its on-screen controls and checks each result in the status line,
 * the toast, the saved record and the files on disk. The fixture's helpers open the editor from
 * the song list, fill in its fields, and wait for it to close before the list is used again. Tests
 * compare the catalogue with the ids noted at launch, so a refused or undone change has to leave
 * exactly that list. Audio and note files are generated, and whether they lie inside or outside
 * the game's data folder decides if deleting a song may remove them.
 */
#include "data/www_helper.h"
#include "engine/controls/button.h"
#include "engine/controls/input_field.h"
#include "flow/editor/ui_stage_edit.h"
#include "flow/popups/popup_mes_box.h"
#include "flow/progress/unlock_rules.h"
#include "flow/song_list/stage_view_snap.h"
#include "journeys/journey.h"
#include "music/music_manager.h"
#include "songs/content_key.h"
#include "support/http_test_server.h"
#include "support/song_files.h"
#include "support/tones.h"

namespace {

using Path = std::filesystem::path;
using testing::HasSubstr;

// The first note is at 3.5 s and the rest follow every half second, so the default 64 end at 35 s.
std::vector<double> NoteTimes(int count = 64) {
    return EvenTimes(3.5, 0.5, count);
}

// Sounds its notes at the same times as NoteTimes, so a note file made from those times fits it.
// Each additional note makes it half a second longer.
Bytes Recording(int notes = 64) {
    return EncodeMp3(MakePluckedSong(NoteTimes(notes)));
}

class TrackEditor : public Journey {
protected:
    void SetUp() override {
        game.LaunchToSongList();
        packagedSongs = Catalogue();
    }

    // Entries of the record with an empty id are skipped, so positions here count real songs only.
    static std::vector<std::string> Catalogue() {
        std::vector<std::string> ids;
        for (const TrackPtr& track : GameRig::Record().tracks) {
            if (!track->id.empty()) ids.push_back(track->id);
        }
        return ids;
    }

    static UIStageEdit& Editor() { return *Ref(UIStageEdit::instance()); }
    // The record must hold the id: callers dereference the result without a check.
    static TrackPtr Saved(const std::string& id) { return FindTrack(GameRig::Record(), id); }
    std::string Status() { return game.WaitFor("EditorStatus").Text(); }

    // Returns the path so that a file can be written in the middle of a call's arguments.
    static Path Write(const Path& file, const Bytes& content) {
        std::filesystem::create_directories(file.parent_path());
        ReplaceFile(file, content);
        return file;
    }
    // Puts the file in a folder outside the game's data, as a player's own file; deleting a song
    // must leave it alone.
    Path Original(const std::string& name, const Bytes& content) { return Write(music.Path() / name, content); }
    // Where the device's picker leaves its copies.
    Path Imported(const std::string& name, const Bytes& content) {
        return Write(game.dataFolder.Path() / "imports" / "1" / name, content);
    }

    void WaitForEditor() {
        game.RunUntil([] { return Editor().anim->state == UIAnimation::State::IsShow; });
    }
    void OpenForNewSong() {
        game.WaitForSongList();
        game.WaitFor("AddSongButton").Click();
        WaitForEditor();
    }
    void OpenFor(const std::string& id) {
        // The index is read from the record on every call, because saving can move the song.
        const int song = Saved(id)->index;
        game.FocusSong(song);
        // Only the focused card shows its pencil.
        game.WaitFor("EditSongButton").Click();
        WaitForEditor();
    }
    // The click has to come first: it makes the request that the picker then answers. The steps
    // let the editor take in the answer before a caller reads its fields.
    void Pick(const std::string& button, const Path& file) {
        game.WaitFor(button).Click();
        game.services.picker.Pick(file);
        game.Step(2);
    }
    // Returns when the work ends, whether it succeeded or failed, so callers check the status or
    // the files themselves.
    void CreateNotes() {
        game.WaitFor("CreateNotesButton").Click();
        game.RunUntil([] { return !Editor().IsCreatingNotes(); });
    }
    void WaitUntilClosed() {
        game.RunUntil([] { return Editor().anim->state == UIAnimation::State::IsHide; }, 10, "the editor to close");
        game.WaitForSongList();
    }
    // Only for saves that should succeed. A refused save leaves the editor open and this would
    // time out, so tests of refusals click the button themselves.
    void Save() {
        game.WaitFor("SaveSongButton").Click();
        WaitUntilClosed();
    }
    void Add(const Path& audio, const Path& notes, const std::string& id) {
        OpenForNewSong();
        game.WaitFor("Mp3Field").Type(audio);
        game.WaitFor("MidiField").Type(notes);
        game.WaitFor("TitleField").Type(id);
        game.WaitFor("IdField").Type(id);
        Save();
    }
    void Delete(const std::string& id) {
        OpenFor(id);
        game.WaitFor("DeleteSongButton").Click();
        game.WaitFor(GameRig::Manager().popupMesBox->okButton->Object().name).Click();
        WaitUntilClosed();
    }
    // Kills the game instead of closing it, so whatever a test finds afterwards must have been
    // stored already.
    void CrashAndRelaunch() {
        game.Kill();
        game.LaunchToSongList();
    }

    TemporaryFolder music;
    std::vector<std::string> packagedSongs;
};

enum class Notes { Created, MidiFile, ContentFile };

class OwnSong : public TrackEditor, public testing::WithParamInterface<Notes> {};

TEST_P(OwnSong, IsAddedPlayedFoundAgainEditedAndDeleted) {
    const Bytes recording = Recording();
    const Path original = Original("Paper Boats - Mira.mp3", recording);
    const std::string id = "PaperBoatsMira";
    // A new song goes to the end, so the number of packaged songs is its zero-based index.
    const int last = static_cast<int>(packagedSongs.size());

    OpenForNewSong();
    Pick("BrowseMp3Button", original);
    // The file name is split at the dash into title and subtitle. The id, which is never typed
    // here, is expected to be both parts without their spaces.
    EXPECT_EQ(Editor().title->Value(), "Paper Boats");
    EXPECT_EQ(Editor().subTitle->Value(), "Mira");
    const Bytes midi = MakeNoteFile(NoteTimes());
    if (GetParam() == Notes::Created) CreateNotes();
    if (GetParam() == Notes::MidiFile) Pick("BrowseMidiButton", Imported("boats.mid", midi));
    if (GetParam() == Notes::ContentFile) {
        Pick("BrowseMidiButton", Imported("boats.bin", EncryptContentFile(midi, ContentKey())));
    }
    // Read while the editor is still open. In all three variants this file lies in the data
    // folder, so it should vanish with the song.
    const Path notes = Editor().midUrl->Value();
    Save();
    EXPECT_EQ(GameRig::Toast(), "Paper Boats is added...!");

    CrashAndRelaunch();
    ASSERT_EQ(Catalogue().back(), id);
    game.OpenSong(last);
    game.Play();
    game.RunUntil([] { return GameRig::Record().totalEnd > 0 && GameState::TotalStars() == 3; });
    game.Relaunch();
    game.WaitForSongList();
    EXPECT_EQ(GameRig::Song(last).rank, 3);

    OpenFor(id);
    game.WaitFor("TitleField").Type("Paper Ships");
    // The field counts from one: "1" makes the song card 0, and its rank must move with it.
    game.WaitFor("IndexField").Type("1");
    Save();
    CrashAndRelaunch();
    EXPECT_EQ(GameRig::Card(0).track->name, "Paper Ships");
    EXPECT_EQ(GameRig::Song(0).rank, 3);

    Delete(id);
    EXPECT_EQ(GameState::TotalStars(), 0);
    EXPECT_EQ(GameRig::Card(0).track->id, packagedSongs[0]);
    EXPECT_FALSE(FileExists(notes));
    EXPECT_EQ(ReadFile(original), recording);
    CrashAndRelaunch();
    EXPECT_EQ(Catalogue(), packagedSongs);
    game.OpenSong(0);
}

INSTANTIATE_TEST_SUITE_P(TrackEditor, OwnSong, testing::Values(Notes::Created, Notes::MidiFile, Notes::ContentFile));

TEST_F(TrackEditor, ExplainsAFileThatGivesNoNotesAndStaysUsable) {
    const ByteView text = AsBytes("Remember to buy milk");
    // The first is 35 s of silence, the second has eight notes that end at 4 s, and the third is
    // text under an audio name.
    const std::pair<Path, const char*> cases[] = {
        {Original("silence.mp3", EncodeMp3(MakeTone(35, 440, 0))), "too short or too quiet"},
        {Original("jingle.mp3", EncodeMp3(MakePluckedSong(EvenTimes(0.5, 0.5, 8)))), "too short or too quiet"},
        {Original("list.mp3", Bytes(text.begin(), text.end())), "cannot be played"},
    };
    OpenForNewSong();
    for (const auto& [file, explanation] : cases) {
        SCOPED_TRACE(file);
        Pick("BrowseMp3Button", file);
        CreateNotes();
        game.Run(2);
        EXPECT_EQ(GameRig::Toast(), "Creat midi failed...");
        EXPECT_THAT(Status(), HasSubstr(explanation));
        game.WaitFor("SaveSongButton", 0.1).Click();
        // The failed attempt must leave the note field empty, so saving stops there.
        EXPECT_EQ(Status(), "Please fill midi source...");
    }

    Pick("BrowseMidiButton", Original("list.mid", MakeNoteFile(NoteTimes())));
    game.WaitFor("SaveSongButton").Click();
    // Unlike an empty field, which is reported at once, a file that cannot be used is given a
    // second to be found out.
    game.Run(1);
    EXPECT_EQ(Status(), "The mp3 source cannot be played...");

    game.WaitFor("BrowseMp3Button").Click();
    game.services.picker.Fail("No file was chosen");
    game.Step(2);
    EXPECT_EQ(Status(), "No file was chosen");

    Pick("BrowseMp3Button", Original("song.mp3", Recording()));
    // The text file again, this time in place of the notes and beside good audio, so only the
    // notes can be at fault.
    Pick("BrowseMidiButton", cases[2].first);
    game.WaitFor("SaveSongButton").Click();
    game.Run(1);
    EXPECT_EQ(Status(), "The midi source holds no notes...");
    EXPECT_EQ(Catalogue(), packagedSongs);

    // The same editor session, after all these failures, can still create notes and save.
    CreateNotes();
    Save();
    EXPECT_EQ(Catalogue().back(), "song");
}

TEST_F(TrackEditor, RefusesWhatWouldHarmTheCatalogue) {
    struct Case {
        const char* field;
        std::string typed;
        const char* message;
    };
    const Case cases[] = {
        {"IdField", " ", "Please fill id..."},        {"IdField", "ODE_TO_JOY", "ODE_TO_JOY track id is exit...!"},
        {"IdField", "../outside", "plain file name"}, {"IdField", "mine|" + packagedSongs.back(), "plain file name"},
        {"IndexField", "first", "whole number"},      {"TitleField", " ", "Please fill title..."},
    };
    OpenForNewSong();
    Pick("BrowseMp3Button", Original("song.mp3", Recording()));
    Pick("BrowseMidiButton", Original("song.mid", MakeNoteFile(NoteTimes())));
    for (const Case& refused : cases) {
        SCOPED_TRACE(refused.typed);
        const ControlHandle field = game.WaitFor(refused.field);
        // The good value is put back after each case, so that only one field is wrong at a time
        // and the message belongs to it.
        const std::string good = field.Text();
        field.Type(refused.typed);
        game.WaitFor("SaveSongButton").Click();
        EXPECT_THAT(Status(), HasSubstr(refused.message));
        EXPECT_TRUE(field.Object().Get<InputField>()->IsSelected());
        field.Type(good);
    }
    // This id differs from a packaged one only in case. Creating notes must refuse it too, before
    // a note file is written under that name.
    game.WaitFor("IdField").Type("Ode_To_Joy");
    CreateNotes();
    EXPECT_FALSE(WWWHelper::IsExit("Ode_To_Joy.mid"));
    EXPECT_EQ(Catalogue(), packagedSongs);
}

TEST_F(TrackEditor, PutsASongAtThePlaceThatWasTyped) {
    Add(Original("song.mp3", Recording()), Original("song.mid", MakeNoteFile(NoteTimes())), "song");
    const int last = static_cast<int>(packagedSongs.size());
    // Typed places count from one and are clamped: "-7" gives 0, "4" gives 3 and "99999" gives the
    // end. The song starts last, so the cases move it both up and down the list.
    for (const auto& [typed, place] : {std::pair("-7", 0), {"4", 3}, {"2", 1}, {"99999", last}}) {
        OpenFor("song");
        game.WaitFor("IndexField").Type(typed);
        Save();
        std::vector<std::string> expected = packagedSongs;
        expected.insert(expected.begin() + place, "song");
        EXPECT_EQ(Catalogue(), expected);
        EXPECT_EQ(GameUIManager::CurTrack()->id, "song");
    }
}

TEST_F(TrackEditor, PlaysTheNewAudioOfAChangedSong) {
    const Path first = Imported("song.mp3", Recording(64));
    Add(first, Original("song.mid", MakeNoteFile(NoteTimes())), "song");
    // The first recording has to be loaded under this id before the change; otherwise the test
    // could not tell whether an old clip is played again.
    game.RunUntil([] { return MusicManager::IsPlaying() && MusicManager::Clip()->Name() == "song"; });
    const float firstLength = MusicManager::Clip()->Length();

    OpenFor("song");
    Pick("BrowseMp3Button", Original("longer take.mp3", Recording(84)));
    Save();
    game.OpenSong(Saved("song")->index);
    // Twenty more notes, half a second apart, make the new take 10 s longer.
    EXPECT_NEAR(MusicManager::Clip()->Length(), firstLength + 10, 0.2);
    EXPECT_EQ(Catalogue().size(), packagedSongs.size() + 1);
    EXPECT_FALSE(FileExists(first));
}

TEST_F(TrackEditor, NeverReplacesOrDeletesAFileThatASavedSongPlays) {
    const Path audio = Imported("song.mp3", Recording());
    OpenForNewSong();
    Pick("BrowseMp3Button", audio);
    // The notes are created while the id is "draft" and keep that name when the song is saved as
    // "first". A later song with the id "draft" would therefore want the same file name.
    game.WaitFor("IdField").Type("draft");
    CreateNotes();
    game.WaitFor("IdField").Type("first");
    Save();
    const Path notes = Saved("first")->urlMidi;
    const Bytes notesAsSaved = ReadFile(notes);
    EXPECT_EQ(notes.filename(), "draft.mid");

    // The editor is left without saving, so what was made and copied for it goes.
    const Path abandoned = Imported("draft.mp3", Recording(84));
    OpenForNewSong();
    Pick("BrowseMp3Button", abandoned);
    CreateNotes();
    const Path abandonedNotes = Editor().midUrl->Value();
    ASSERT_TRUE(FileExists(abandonedNotes));
    game.WaitFor("EditorBackButton").Click();
    WaitUntilClosed();
    EXPECT_EQ(ReadFile(notes), notesAsSaved);
    EXPECT_FALSE(FileExists(abandoned) || FileExists(abandonedNotes));

    // Two songs now share both files, which may go only when the last song that uses them is
    // deleted.
    Add(audio, notes, "second");
    Delete("first");
    EXPECT_TRUE(FileExists(audio) && FileExists(notes));
    Delete("second");
    EXPECT_FALSE(FileExists(audio) || FileExists(notes));
}

TEST_F(TrackEditor, DeletesOnlyWhatReallyLiesInTheDataFolder) {
    const Path audio = Original("song.mp3", Recording());
    const Path notes = Original("song.mid", MakeNoteFile(NoteTimes()));
    const Path& data = game.dataFolder.Path();
    std::filesystem::create_directory_symlink(music.Path(), data / "link");
    // Both paths begin in the data folder but lead out of it, the audio through the link and the
    // notes through a relative path, so comparing the start of the path is not enough.
    Add(data / "link" / "song.mp3", data / std::filesystem::relative(notes, data), "song");
    Delete("song");
    EXPECT_TRUE(FileExists(audio) && FileExists(notes));

    // A song with web addresses keeps its copies under its id. They are put in place beforehand,
    // so nothing has to be downloaded.
    const Path cachedAudio = Write(data / "web.mp3", ReadFile(audio));
    const Path cachedNotes = Write(data / "web.mid", ReadFile(notes));
    Add("https://songs.invalid/a.mp3", "https://songs.invalid/a.mid", "web");
    Delete("web");
    EXPECT_FALSE(FileExists(cachedAudio) || FileExists(cachedNotes));
}

TEST_F(TrackEditor, SaysSoAndKeepsTheFilesWhenADeletionCannotBeSaved) {
    const Path audio = Imported("song.mp3", Recording());
    Add(audio, Imported("song.mid", MakeNoteFile(NoteTimes())), "song");
    // No file can take the place of a folder.
    const Path saveFile = game.dataFolder.Path() / "UserData.gd";
    // With a folder under the save file's name, the deletion cannot be written, and the song's
    // audio must then stay.
    ASSERT_TRUE(std::filesystem::remove(saveFile));
    std::filesystem::create_directory(saveFile);
    Delete("song");
    EXPECT_THAT(GameRig::Toast(), HasSubstr("could not be saved"));
    EXPECT_TRUE(FileExists(audio));
}

TEST_F(TrackEditor, CreatesNotesFromADownloadOnceItIsOnline) {
    HttpTestServer server(game);
    OpenForNewSong();
    game.WaitFor("Mp3Field").Type(server.Serve("/a.mp3", {.body = Recording()}));
    game.WaitFor("TitleField").Type("From afar");
    game.WaitFor("IdField").Type("afar");

    game.network = Reachability::NotReachable;
    CreateNotes();
    EXPECT_THAT(Status(), HasSubstr("Please connect to the internet..."));

    game.network = Reachability::ReachableViaLocalAreaNetwork;
    CreateNotes();
    EXPECT_EQ(Status(), "afar.mid is created!");
    Save();
    game.OpenSong(Saved("afar")->index);
    // The download made for creating the notes also serves the run, so the server is asked once.
    EXPECT_EQ(server.RequestCount("/a.mp3"), 1);
}

TEST_F(TrackEditor, AFiveSecondSongWithItsOwnNotesIsPlayedToTheEnd) {
    // Two notes, at 3.5 s and 4 s. The editor finds too little in audio this short to create notes
    // from, so the song brings its own.
    const std::vector<double> times = NoteTimes(2);
    Add(Original("jingle.mp3", EncodeMp3(MakePluckedSong(times))), Original("jingle.mid", MakeNoteFile(times)),
        "jingle");
    game.OpenSong(Saved("jingle")->index);
    game.Play();

    // The result offers the editor too.
    game.WaitFor("RestartButton");
    game.WaitFor("AddSongButton").Click();
    WaitForEditor();
    game.WaitForStillness();
    game.Press(Key::Escape);
    WaitUntilClosed();
}

TEST_F(TrackEditor, LeavesTheGameUsableWhenClosedWhileCreatingNotes) {
    HttpTestServer server(game);
    OpenForNewSong();
    // Fills in the fields that come from a file name; the address typed next replaces the audio
    // source.
    Pick("BrowseMp3Button", "song.mp3");
    game.WaitFor("Mp3Field")
        .Type(server.Serve("/a.mp3", {.body = Recording(), .delivery = HttpTestServer::Delivery::Stall}));
    game.WaitFor("CreateNotesButton").Click();
    game.Run(1);
    // The stalled answer keeps the work going, so Escape really does arrive in the middle of it.
    ASSERT_TRUE(Editor().IsCreatingNotes());
    game.Press(Key::Escape);
    WaitUntilClosed();
    game.OpenSong(0);
}

}  // namespace
