#include <cstdio>

#include "data/debug_mode.h"
#include "data/www_helper.h"
#include "flow/play/ui_load_game.h"
#include "flow/song_list/stage_list_view.h"
#include "journeys/journey.h"
#include "music/music_manager.h"
#include "songs/content_key.h"
#include "support/allocations.h"
#include "support/http_test_server.h"
#include "support/song_files.h"
#include "support/tones.h"
#include "ui/messages/ui_toast.h"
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
    void ExpectFailureBackToAWorkingList(const std::string& message, double longestSeconds = 120) {
        game.ClickSong(guest);
        game.RunUntil([] { return GameUIManager::GameStatus() == GameStatus::ERROR; }, longestSeconds);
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

    // The guest's files in the data folder, drafts included.
    std::uint64_t GuestBytesOnDisk() const {
        std::uint64_t total = 0;
        for (const auto& entry : std::filesystem::directory_iterator(game.dataFolder.Path())) {
            if (entry.path().filename().string().starts_with("guest")) total += entry.file_size();
        }
        return total;
    }

    HttpTestServer server{game};
    struct : Tracked {
    } watcher;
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

TEST_F(SongSources, ADownloadWithoutEndEndsWithinAMinuteAndLeavesNothing) {
    using Delivery = HttpTestServer::Delivery;
    const std::pair<const char*, HttpTestServer::Answer> answers[] = {
        {"an endless answer", {.delivery = Delivery::Endless, .declaresLength = false}},
        {"a declared 2 GB", {.delivery = Delivery::Endless, .declaredLength = std::uint64_t{2} << 30}},
        {"a byte a second", {.delivery = Delivery::Endless, .declaresLength = false, .bytesPerSecond = 1}},
    };
    for (const auto& [name, answer] : answers) {
        SCOPED_TRACE(name);
        LaunchWithGuest({server.Serve("/endless.mp3", answer), Serve("/main").urlMidi});
        std::uint64_t largest = 0;
        game.beforeFrame.Subscribe(watcher, [&] { largest = std::max(largest, GuestBytesOnDisk()); });
        ExpectFailureBackToAWorkingList("Sometime wrong", 60);
        game.beforeFrame.Unsubscribe(watcher);
        EXPECT_LE(largest, WWWHelper::largestDownloadBytes);
        EXPECT_EQ(GuestBytesOnDisk(), 0u);
        game.Quit();
    }
}

// However the servers and mirrors behave, the player is playing or back on the list within two minutes of the tap.
struct Arrangement {
    using Answer = HttpTestServer::Answer;

    const char* name;
    // The guest's own addresses; an empty body stands for its good file.
    Answer audio;
    Answer notes;
    std::vector<Answer> mirrorAudio;
    // Each mirror's notes; good ones when there are fewer.
    std::vector<Answer> mirrorNotes;
    bool plays = false;
    // The good audio: the packaged song, or a real song of this many times 4.7 MB.
    int songParts = 0;
};

using Delivery = HttpTestServer::Delivery;
const HttpTestServer::Answer good;
// 5 KB a second, as from 512 bytes every tenth of a second: just above the slowest pace that counts as moving.
const HttpTestServer::Answer crawling = {
    .delivery = Delivery::Endless, .declaresLength = false, .bytesPerSecond = 5120};
const HttpTestServer::Answer silent = {.body = Bytes(1000), .delivery = Delivery::Stall};

HttpTestServer::Answer CrawlingTowards(std::uint64_t declared) {
    HttpTestServer::Answer answer = crawling;
    answer.declaresLength = true;
    answer.declaredLength = declared;
    return answer;
}

// Modest servers, each of which delivers a real song well in time, if it is let.
const HttpTestServer::Answer seventyKBs = {.bytesPerSecond = 70'000};
const HttpTestServer::Answer threeHundredKBs = {.bytesPerSecond = 300'000};
const HttpTestServer::Answer aHundredKBsWithoutALength = {.declaresLength = false, .bytesPerSecond = 100'000};
// The stall rule allows 10 s.
const HttpTestServer::Answer aHundredKBsWithAPause = {
    .bytesPerSecond = 100'000, .pauseAt = 1'000'000, .pauseSeconds = 9};
HttpTestServer::Answer AHundredKBsDroppedHalfway(bool acceptsRanges) {
    return {.bytesPerSecond = 100'000, .dropAt = 2'400'000, .acceptsRanges = acceptsRanges};
}
// Twice what it has, which the retry asks for the rest of.
const HttpTestServer::Answer declaringTwiceItsLength = {
    .declaredLength = 9'400'000, .bytesPerSecond = 300'000, .acceptsRanges = true};

// Five minutes at 128 kbit/s. Without its header, so that copies of it follow one another as one longer song.
const Bytes& RealSongPart() {
    static const Bytes part = EncodeMp3(MakeTone(294, 440), "-b 128 -t");
    return part;
}

const Arrangement arrangements[] = {
    {"Crawling", crawling},
    {"CrawlingTowardsTheCap", CrawlingTowards(WWWHelper::largestDownloadBytes)},
    {"SilentAfterDeclaringAHugeLength", {.body = Bytes(1000), .delivery = Delivery::Stall, .declaredLength = 60 << 20}},
    {"DrippingHeaders", {.headSeconds = 1000}},
    // 100 KB every 9 s, of a declared 60 MB.
    {"BurstsTowardsAHugeLength",
     {.body = Bytes(1 << 20), .delivery = Delivery::Trickle, .trickleSeconds = 9, .declaredLength = 60 << 20}},
    {"EndlessRedirects", {.status = 302, .location = "/EndlessRedirects/main.mp3"}},
    {"ThreeSilentMirrorsBeforeAGoodOne", {.status = 404}, {}, {silent, silent, silent, good}, {}, true},
    {"SilentEverywhereBeforeAGoodMirror", silent, {}, {silent, silent, silent, good}, {}, true},
    {"TwentyCrawlingMirrors", crawling, {}, std::vector(20, crawling)},
    {"TwentyMirrorsCrawlingTowardsTheCap",
     crawling,
     {},
     std::vector(20, CrawlingTowards(WWWHelper::largestDownloadBytes))},
    {"TwoHundredSilentMirrors", silent, {}, std::vector(200, silent)},
    {"GoodAudioAndCrawlingNotes", good, crawling, {good, good}, {crawling, crawling}},
    {"GoodAudioAndSilentNotesEverywhere", good, silent, std::vector(20, good), std::vector(20, silent)},
    // Each file only just in time: the audio from a slow mirror, the notes from the last mirror after silent ones.
    {"LateAudioThenLateNotes", silent, silent, {{.bytesPerSecond = 40'000}, good, good}, {silent, silent, good}, true},
    // 67 s of body from each address, if one is let to finish.
    {"SeventyKBsAlone", seventyKBs, {}, {}, {}, true, 1},
    {"SeventyKBsWithAMirror", seventyKBs, {}, {seventyKBs}, {}, true, 1},
    {"SeventyKBsWithTwoMirrors", seventyKBs, {}, {seventyKBs, seventyKBs}, {}, true, 1},
    {"AHundredKBsWithoutALength", aHundredKBsWithoutALength, {}, {}, {}, true, 1},
    {"AHundredKBsWithAPauseAtTheFirstMegabyte", aHundredKBsWithAPause, {}, {}, {}, true, 1},
    // 18.7 MB, 62 s of body.
    {"ThreeHundredKBsOfALongSongWithThreeMirrors",
     threeHundredKBs,
     {},
     {threeHundredKBs, threeHundredKBs, threeHundredKBs},
     {},
     true,
     4},
    {"DroppedHalfwayWithRanges", AHundredKBsDroppedHalfway(true), {}, {}, {}, true, 1},
    {"DroppedHalfwayWithoutRanges", AHundredKBsDroppedHalfway(false), {}, {}, {}, true, 1},
    {"DeclaringTwiceItsLength", declaringTwiceItsLength, {}, {}, {}, false, 1},
    {"DeclaringTwiceItsLengthBeforeAGoodMirror", declaringTwiceItsLength, {}, {seventyKBs}, {}, true, 1},
};

class AnyServers : public SongSources, public testing::WithParamInterface<Arrangement> {
protected:
    std::string Address(const std::string& file, HttpTestServer::Answer answer, const Bytes& goodBody) {
        if (answer.body.empty() && answer.status == 200 && answer.delivery == Delivery::Whole) answer.body = goodBody;
        return server.Serve("/" + std::string(GetParam().name) + file, std::move(answer));
    }

    // The seconds from the tap until the run is ready or the list is back.
    double PrepareGuest() {
        const Arrangement& arrangement = GetParam();
        const Bytes notes = ReadFile(Packaged(".mid"));
        Bytes audio = arrangement.songParts == 0 ? ReadFile(Packaged(".mp3")) : Bytes();
        for (int i = 0; i < arrangement.songParts; ++i)
            audio.insert(audio.end(), RealSongPart().begin(), RealSongPart().end());
        std::vector<TrackData> mirrors;
        for (std::size_t i = 0; i < arrangement.mirrorAudio.size(); ++i) {
            const std::string mirror = "/mirror" + std::to_string(i);
            const HttpTestServer::Answer mirrorNotes =
                i < arrangement.mirrorNotes.size() ? arrangement.mirrorNotes[i] : good;
            mirrors.push_back({Address(mirror + ".mp3", arrangement.mirrorAudio[i], audio),
                               Address(mirror + ".mid", mirrorNotes, notes)});
        }
        LaunchWithGuest(
            {Address("/main.mp3", arrangement.audio, audio), Address("/main.mid", arrangement.notes, notes)}, mirrors);
        game.ClickSong(guest);
        const double tappedAt = game.Now() - game.frameSeconds();
        game.RunUntil([this] { return game.IsRunReady() || game.IsOnSongList(); }, 180);
        return game.Now() - tappedAt;
    }
};

TEST_P(AnyServers, EndWithinTwoMinutesOfTheTap) {
    const double waited = PrepareGuest();
    RecordProperty("waitedSeconds", std::to_string(waited));
    std::printf("%s: %.2f s from the tap\n", GetParam().name, waited);
    EXPECT_LE(waited, 120);
    if (GetParam().plays) {
        ASSERT_TRUE(game.IsRunReady());
        game.StartRun().PlayUntil(10);
        EXPECT_EQ(MusicManager::Clip()->Name(), "guest");
    } else {
        EXPECT_TRUE(game.IsOnSongList());
        EXPECT_THAT(game.Toast(), HasSubstr("Sometime wrong"));
        EXPECT_FALSE(FileExists(game.dataFolder.Path() / "guest.mid"));
    }
}

INSTANTIATE_TEST_SUITE_P(Arrangements, AnyServers, testing::ValuesIn(arrangements),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SongSources, ARealSongFromAModestServerStillPlays) {
    // Four minutes at 128 kbit/s, a little over 4 MB, at 200 KB a second.
    const Bytes song = EncodeMp3(MakeTone(250, 440), "-b 128");
    ASSERT_GT(song.size(), 4'000'000u);
    for (const bool declaresLength : {true, false}) {
        SCOPED_TRACE(declaresLength ? "with its length" : "without its length");
        const std::string name = declaresLength ? "/declared" : "/undeclared";
        const std::string audio =
            server.Serve(name + ".mp3", {.body = song, .declaresLength = declaresLength, .bytesPerSecond = 200'000});
        LaunchWithGuest({audio, Serve(name + "-notes").urlMidi},
                        {Missing("/first"), Missing("/second"), Missing("/third")});
        ExpectGuestToPlay();
        EXPECT_EQ(server.RequestCount(name + ".mp3"), 1);
        EXPECT_EQ(server.RequestCount("/first.mp3"), 0);
        game.Quit();
        for (const char* cached : {"guest.mp3", "guest.mid"}) std::filesystem::remove(game.dataFolder.Path() / cached);
    }
}

// As a player's own song: the audio and a plain or a content note file on the device.
class OwnNotes : public SongSources, public testing::WithParamInterface<std::string> {
protected:
    void LaunchWithOwnSong(ByteView midi) {
        const std::filesystem::path audio = music.Path() / "own.mp3";
        const std::filesystem::path notes = music.Path() / ("own" + GetParam());
        std::filesystem::copy_file(Packaged(".mp3"), audio);
        LaunchWithGuest({audio, notes});
        // The key is the game's setting.
        ReplaceFile(notes,
                    GetParam() == ".bin" ? EncryptContentFile(midi, ContentKey()) : Bytes(midi.begin(), midi.end()));
    }

    const TemporaryFolder music;
};

TEST_P(OwnNotes, NotesLongAfterTheAudioAreLeftOutAndTheRoadIsSoonReady) {
    // Twenty minutes of notes, as fast as they can be played, over a minute of audio.
    LaunchWithOwnSong(MakeNoteFile(EvenTimes(3, 0.125, 10'000)));
    game.ClickSong(guest);
    game.RunUntil([this] { return game.IsRunReady(); }, 5);

    const float audioSeconds = MusicManager::Clip()->Length();
    ASSERT_LT(audioSeconds, 90);
    EXPECT_LE(game.Manager().notes.back().atTime, audioSeconds);
    EXPECT_GT(game.Manager().notes.size(), (audioSeconds - 4) / 0.125);
    EXPECT_LE(game.Road().playerActionQueue.size(), game.Manager().notes.size());
    EXPECT_THAT(DebugMode::LogData(), HasSubstr("notes after the end of the song"));
    game.StartRun().PlayUntil(10);
}

TEST_P(OwnNotes, AHugeNoteFileIsLeftUnreadAndTheListComesBack) {
    Bytes huge = MakeNoteFile(EvenTimes(3, 0.5, 100));
    huge.resize(40 << 20);
    LaunchWithOwnSong(huge);
    const std::int64_t before = HeapBytesInUse();
    std::int64_t largest = before;
    game.beforeFrame.Subscribe(watcher, [&] { largest = std::max(largest, HeapBytesInUse()); });
    ExpectFailureBackToAWorkingList("Sometime wrong", 5);
    game.beforeFrame.Unsubscribe(watcher);
    // Less than the file: it was never read.
    EXPECT_LT(largest - before, 30 << 20);
}

INSTANTIATE_TEST_SUITE_P(PlainAndContent, OwnNotes, testing::Values(".mid", ".bin"));

// A note file that parses but makes no level goes as a failed download does: nothing of it is kept as the song's
// notes, and the next tap asks the server again. A downloaded MIDI file says nothing of its failure.
TEST_F(SongSources, ADownloadedNoteFileThatMakesNoLevelIsAskedForAgain) {
    // A track of one note after another, all at the same moment, and a file of one-note tracks up to the most a file
    // may hold.
    Bytes atOnce = Hex("00 FF 51 03 07 A1 20");
    for (int i = 0; i < 200'000; ++i) atOnce.insert(atOnce.end(), {0, 0x90, 72, 64});
    atOnce.insert(atOnce.end(), {0, 0xFF, 0x2F, 0});
    const Bytes oneNote = Hex("00 90 48 40 00 FF 2F 00");
    const std::pair<const char*, Bytes> levelless[] = {
        {"note-ons all at once", MakeMidiFile({atOnce})},
        {"a track for each note", MakeMidiFile(std::vector(65'535, oneNote))},
    };
    const Bytes goodNotes = ReadFile(Packaged(".mid"));
    for (const auto& [name, notes] : levelless) {
        SCOPED_TRACE(name);
        ASSERT_LE(notes.size(), Smf::MidiFileReader::largestFileBytes);
        const std::string path = "/levelless" + std::to_string(&notes - &levelless[0].second) + ".mid";
        LaunchWithGuest({Serve("/audio").urlAudio, server.Serve(path, {.body = notes})});
        bool wasEmptyToastShown = false;
        game.beforeFrame.Subscribe(watcher, [&] {
            wasEmptyToastShown |= UIToast::anim()->state == UIAnimation::State::IsShow && game.Toast().empty();
        });
        game.ClickSong(guest);
        game.RunUntil([] { return GameUIManager::GameStatus() == GameStatus::ERROR; });
        game.WaitForSongList();
        game.Run(1);
        game.beforeFrame.Unsubscribe(watcher);
        EXPECT_FALSE(wasEmptyToastShown);
        EXPECT_EQ(UIToast::anim()->state, UIAnimation::State::IsHide) << game.Toast();
        EXPECT_FALSE(FileExists(game.dataFolder.Path() / "guest.mid"));

        server.Serve(path, {.body = goodNotes});
        ExpectGuestToPlay();
        EXPECT_EQ(server.RequestCount(path), 2);
        game.Quit();
        for (const char* cached : {"guest.mp3", "guest.mid"}) std::filesystem::remove(game.dataFolder.Path() / cached);
    }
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
