/*
 * Checks which files disappear from disk when a song is deleted. The fixture creates real files in
 * the host's data folder, builds song records by hand and passes the files a record names to the
 * deletion together with a player whose remaining songs still count as users of their files. One
 * test covers what the game made itself, the other a long list of paths that have to survive.
 */
#include "flow/editor/song_files.h"

#include <gmock/gmock.h>

#include "support/headless_host.h"

namespace {

namespace fs = std::filesystem;
using Path = fs::path;

class SongFiles : public testing::Test {
protected:
    SongFiles() { host.Launch(); }

    // Takes a path relative to the data folder, creates missing parents and returns the full path.
    Path Make(const Path& relative) const {
        const Path file = data / relative;
        fs::create_directories(file.parent_path());
        ReplaceFile(file, AsBytes("kept"));
        return file;
    }

    static TrackPtr Song(const std::string& id, const std::string& audio, const std::string& notes) {
        auto track = std::make_shared<Track>();
        track->id = id;
        track->urlAudio = audio;
        track->urlMidi = notes;
        return track;
    }

    // As a deletion does: the song has left the catalogue when its files go.
    void DeleteSong(const TrackPtr& song) const { DeleteUnusedFiles(player, FilesOf(*song)); }

    HeadlessHost host;
    // Read from host during construction, so it has to stay declared after it.
    const Path data = host.dataFolder.Path();
    UserData player;
};

TEST_F(SongFiles, ASongTakesWithItOnlyWhatTheGameMadeForIt) {
    const Path cachedAudio = Make("web.mp3");
    const Path cachedNotes = Make("web.mid");
    // Web addresses name no local file; the cached copies are found through the id, here web.mp3
    // and web.mid.
    DeleteSong(Song("web", "https://songs.invalid/a.mp3", "https://songs.invalid/a.mid"));
    EXPECT_FALSE(FileExists(cachedAudio) || FileExists(cachedNotes));

    const Path copy = Make("imports/3/song.mp3");
    const Path created = Make("draft.mid");
    DeleteSong(Song("own", copy, created));
    EXPECT_FALSE(FileExists(copy) || FileExists(created));
    // The numbered folder of an import goes with its song, but the folder that holds all imports
    // stays.
    EXPECT_FALSE(fs::exists(copy.parent_path()));
    EXPECT_TRUE(fs::exists(data / "imports"));
}

TEST_F(SongFiles, NothingElseGoesWhateverTheRecordNames) {
    TemporaryFolder outside;
    const Path original = outside.Path() / "song.mp3";
    ReplaceFile(original, AsBytes("the player's"));
    fs::create_directory_symlink(outside.Path(), data / "link");
    fs::create_directory_symlink(outside.Path(), data / "imports-link");
    fs::create_directories(data / "imports");
    // Sits exactly where an imported song's folder would be, so the path looks right by its text
    // and only following the link shows that it leads outside.
    fs::create_directory_symlink(outside.Path(), data / "imports" / "7");
    const Path save = Make("UserData.gd");
    Make("UserData.gd.backup");
    const Path preferences = Make("preferences.json");
    fs::create_symlink(save, data / "evil.mid");
    fs::create_directories(data / "folder.mid");
    const Path otherSongs = Make("other.mid");
    // This song is still in the catalogue, so its cached other.mid is in use. The list below names
    // that file twice, once by a detour through .., which a comparison of plain text would miss.
    player.tracks.push_back(Song("other", "https://songs.invalid/o.mp3", "https://songs.invalid/o.mid"));

    const std::vector<std::string> named = {
        save,
        preferences,
        data / "imports" / "1" / ".." / ".." / "UserData.gd.backup",
        data / "imports" / ".." / "preferences.json",
        original,
        data / "link" / "song.mp3",
        data / "imports" / "7" / "song.mp3",
        data / "evil.mid",
        data / "folder.mid",
        data / "imports",
        data / ".." / fs::relative(original, data.parent_path()),
        otherSongs,
        data / "imports" / "1" / ".." / ".." / "other.mid",
    };
    for (const std::string& path : named) DeleteSong(Song("own", path, path));
    // The id also forms file names, so ids holding a path or the save's name are tried as well.
    DeleteSong(Song("../UserData.gd", "https://songs.invalid/u", "https://songs.invalid/u"));
    DeleteSong(Song("UserData.gd", "https://songs.invalid/u", "https://songs.invalid/u"));

    for (const Path& kept : {save, data / "UserData.gd.backup", preferences, original, otherSongs}) {
        EXPECT_TRUE(FileExists(kept)) << kept;
    }
    // Looks at the link itself: the save could be intact while the link was gone.
    EXPECT_TRUE(fs::is_symlink(data / "evil.mid"));
    EXPECT_TRUE(fs::is_directory(data / "folder.mid"));
    EXPECT_TRUE(fs::is_directory(data / "imports"));
}

}  // namespace
