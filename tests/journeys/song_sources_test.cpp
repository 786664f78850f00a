#include "flow/play/ui_load_game.h"
#include "flow/song_list/stage_list_view.h"
#include "journeys/journey.h"
#include "music/music_manager.h"
#include "support/http_test_server.h"
#include "ui/panels/ui_animation.h"

namespace {

using testing::HasSubstr;

// The second song of the list is one that the test supplies, made of a packaged song's files.
class SongSources : public Journey {
protected:
    static constexpr int guest = 1;

    void LaunchWithGuest(const TrackData& main, const std::vector<TrackData>& mirrors = {}) {
        game.StoreProgress([&](UserData& record) {
            Track& track = *record.tracks[guest + 1];
            Stage& row = *record.stages[guest + 1];
            track.id = row.id = "guest";
            track.urlAudio = main.urlAudio;
            track.urlMidi = main.urlMidi;
            track.urlAudioList = mirrors;
            row.unlock = 1;
        });
        game.LaunchToSongList();
    }

    std::string Packaged(const std::string& extension) const {
        return game.assetsFolder / ("tracks/ode_to_joy" + extension);
    }

    TrackData Serve(const std::string& name, HttpTestServer::Delivery delivery = HttpTestServer::Delivery::Whole) {
        return {server.Serve(name + ".mp3", {.body = ReadFile(Packaged(".mp3")), .delivery = delivery}),
                server.Serve(name + ".mid", {.body = ReadFile(Packaged(".mid"))})};
    }

    TrackData Missing(const std::string& name) const { return {server.Url(name + ".mp3"), server.Url(name + ".mid")}; }

    void ExpectGuestToPlay() {
        game.OpenSong(guest);
        game.StartRun().PlayUntil(10);
        EXPECT_EQ(MusicManager::Clip()->Name(), "guest");
    }

    // The message is still up once the list is back, previews play again, and another song loads in plain view.
    void ExpectFailureBackToAWorkingList(const std::string& message) {
        game.ClickSong(guest);
        game.RunUntil([] { return GameUIManager::GameStatus() == GameStatus::ERROR; }, 120);
        game.WaitForSongList();
        EXPECT_THAT(game.Toast(), HasSubstr(message));

        game.FocusSong(2);
        game.Run(2);
        EXPECT_TRUE(MusicManager::IsPlaying());
        EXPECT_EQ(MusicManager::Clip()->Name(), game.Song(2).id);

        game.ClickSong(0);
        game.RunUntil([] { return UILoadGame::CurrentProcess() > 0.5f; });
        EXPECT_EQ(UILoadGame::instance()->anim->state, UIAnimation::State::IsShow);
        game.StartRun().PlayUntil(8);
    }

    HttpTestServer server{game};
};

TEST_F(SongSources, ADownloadIsFetchedOnlyToBePlayedAndThenServesOffline) {
    LaunchWithGuest(Serve("/main"));
    game.FocusSong(guest);
    game.Run(2);
    EXPECT_EQ(MusicManager::Clip()->Name(), "audioClipDefault");
    EXPECT_EQ(server.RequestCount("/main.mp3"), 0);
    ExpectGuestToPlay();

    game.network = Reachability::NotReachable;
    game.Relaunch();
    ExpectGuestToPlay();
    EXPECT_EQ(server.RequestCount("/main.mp3"), 1);
    EXPECT_EQ(server.RequestCount("/main.mid"), 1);
}

TEST_F(SongSources, TheFirstMirrorThatDeliversEndsTheSearch) {
    LaunchWithGuest(Missing("/main"), {Missing("/first"), Serve("/second"), Serve("/third")});
    ExpectGuestToPlay();
    EXPECT_EQ(server.RequestCount("/first.mp3"), 2);
    EXPECT_EQ(server.RequestCount("/third.mp3"), 0);
    EXPECT_EQ(server.RequestCount("/third.mid"), 0);
}

TEST_F(SongSources, AStalledDownloadFailsBackToTheList) {
    LaunchWithGuest(Serve("/main", HttpTestServer::Delivery::Stall));
    ExpectFailureBackToAWorkingList("Sometime wrong");
    EXPECT_FALSE(FileExists(game.dataFolder.Path() / "guest.mp3"));
}

TEST_F(SongSources, MissingNotesFailBackToTheList) {
    LaunchWithGuest({Serve("/main").urlAudio, Missing("/gone").urlMidi});
    ExpectFailureBackToAWorkingList("Sometime wrong");
}

TEST_F(SongSources, OfflineADownloadSaysSoAndFailsBackToTheList) {
    LaunchWithGuest(Serve("/main"));
    game.network = Reachability::NotReachable;
    ExpectFailureBackToAWorkingList("internet");
}

TEST_F(SongSources, AFailureWithoutACardAlsoReturnsToTheList) {
    LaunchWithGuest({"/nowhere/song.mp3", "/nowhere/song.mid"});
    game.FocusSong(guest);
    game.Manager().curStageView = nullptr;
    GameUIManager::LoadStage({}, {}, nullptr);
    game.Run(1);
    game.WaitForSongList();
    EXPECT_EQ(GameUIManager::GameStatus(), GameStatus::ERROR);
}

TEST_F(SongSources, ASlowLoadThatEndsAfterTheFocusHasMovedIsDropped) {
    LaunchWithGuest(Serve("/main", HttpTestServer::Delivery::Trickle));
    game.FocusSong(guest);
    std::optional<FileStatus> answer;
    GameUIManager::LoadAudioClip([&answer](FileStatus status) { answer = status; }, true, true);
    game.Run(1);

    StageListView::ScrollTo(2);
    game.Run(3);
    const AudioClipPtr focused = MusicManager::Clip();
    ASSERT_FALSE(answer);
    game.RunUntil([&] { return answer.has_value(); });
    game.Run(1);
    EXPECT_EQ(answer, FileStatus::Fail);
    EXPECT_EQ(focused->Name(), game.Song(2).id);
    EXPECT_EQ(MusicManager::Clip(), focused);
}

TEST_F(SongSources, APreparationOutlivesMusicThatStartsDuringItsFade) {
    game.LaunchToSongList();
    game.FocusSong(0);
    game.Run(2);
    game.ClickSong(0);
    // The status is still START from the first open's song.
    game.RunUntil([] { return GameUIManager::GameStatus() == GameStatus::LOADING; });
    game.RunUntil([] { return GameUIManager::GameStatus() == GameStatus::START; });
    game.Run(0.3);
    ASSERT_FALSE(game.IsRunReady());
    MusicManager::Play(0, true);
    game.WaitForRun();
    EXPECT_FALSE(MusicManager::IsPlaying());
}

}  // namespace
