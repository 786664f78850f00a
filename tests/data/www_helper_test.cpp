/*
 * Fetches files through WWWHelper from a test server whose answers can trickle, stall, break off
 * or run on without end, and from local and packaged files. Run starts a task on the helper, steps
 * the host until the task ends and hands back what its callback received, and the wrappers below
 * it fix the usual arguments. Time is the host's clock, so waits are measured in game seconds.
 * Most downloads go to one cache name, "song", so what one call leaves in the folder decides what
 * the next one does, and tests clear it where they need a fresh start. The events of the helper
 * are gathered as text in reports.
 */
#include "data/www_helper.h"

#include <gmock/gmock.h>

#include "base/number_format.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/picture.h"
#include "engine/render/sprite.h"
#include "support/allocations.h"
#include "support/full_disk.h"
#include "support/headless_host.h"
#include "support/http_test_server.h"
#include "support/tones.h"

namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Delivery = HttpTestServer::Delivery;

// Given for a file that is there but fails its check, where "File not found" stands for one that
// could not be fetched.
const std::string fileError = "File error, please try again!";

// A valid file of exactly that size: one track, filled up with a text event.
Bytes MidiFileOfSize(std::uint8_t size) {
    // The 14 bytes of the file header and the 8 of the track header come off first, then the 4
    // that open the text event. A size of 101 gives a track of 79 bytes and a text of 75. Sizes
    // from 26 to 153 work: below that the subtraction wraps, above it the text length no longer
    // fits into one byte.
    const std::uint8_t trackSize = size - 22;
    const std::uint8_t textSize = trackSize - 4;
    Bytes file = {'M', 'T', 'h', 'd', 0,   0, 0, 6, 0,         0, 0,   1, 1,
                  224, 'M', 'T', 'r', 'k', 0, 0, 0, trackSize, 0, 255, 1, textSize};
    file.resize(size, 'x');
    return file;
}

// A valid file just above the size of any song's notes.
Bytes LargeMidiFile() {
    Bytes text(Smf::MidiFileReader::largestFileBytes, 'x');
    // Besides the text, the track holds 6 bytes that open the event and 4 that end the track.
    const auto size = static_cast<std::uint32_t>(text.size() + 10);
    Bytes file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 1, 224, 'M', 'T', 'r', 'k'};
    // The length goes out with its highest byte first: 2^20 + 10 becomes 0, 16, 0, 10.
    for (const int shift : {24, 16, 8, 0}) file.push_back(static_cast<std::uint8_t>(size >> shift));
    // A text event whose length, 2^20, takes three bytes.
    file.insert(file.end(), {0, 255, 1, 0xC0, 0x80, 0x00});
    file.insert(file.end(), text.begin(), text.end());
    file.insert(file.end(), {0, 255, 47, 0});
    return file;
}

Bytes Mp3OfLength(double seconds) {
    return EncodeMp3(MakeTone(seconds, 440, 0.5, 8000));
}

template <class T>
struct Answer {
    // Starts as a value that no test expects as a result, so a callback that never ran is not
    // taken for a success or a failure.
    FileStatus status = FileStatus::Download;
    T value;
    std::string error;
};

class Fetching : public testing::Test {
protected:
    Fetching() { Launch(); }

    // The constructor runs this once. Tests that start the game again call it once more, to create
    // the helper and subscribe to its events anew.
    void Launch() {
        host.Launch([] { SceneObject::Create("WWWHelper").Add<WWWHelper>(); });
        WWWHelper::OnDownloadEnded().Subscribe([this](bool succeeded, const std::string& message, const std::string&) {
            reports.push_back(ToText(succeeded) + " " + message);
        });
        WWWHelper::OnContentFailed().Subscribe([this](const std::string&, const std::string& error, auto bytes) {
            reports.push_back(error + " after " + ToText(bytes));
        });
    }

    // Runs the task that `start` makes from a callback, which it must call exactly once.
    template <class T>
    Answer<T> Run(auto start) {
        Answer<T> answer;
        int calls = 0;
        // Some methods call back with a status and a value, others add an error text. The pack
        // takes both forms, and without a text the error stays empty.
        const TaskHandle task = WWWHelper::instance()->StartTask(start([&](FileStatus status, T value, auto... error) {
            answer = {status, std::move(value), error...};
            ++calls;
        }));
        host.RunUntil([&] { return !task.IsRunning(); }, 100);
        EXPECT_EQ(calls, 1);
        return answer;
    }

    // The time-out is 2 s. After a success the value is the path of the stored file, after a
    // time-out it is the seconds waited, as text.
    Answer<std::string> Download(const std::string& url, const std::string& name = "song") {
        return Run<std::string>([&](auto result) { return WWWHelper::DoDownloadFile(url, name, result, 2); });
    }
    template <class T>
    Answer<T> GetFile(const std::string& url, bool retry = true) {
        // Each call uses the same cache name, so a file that one call has stored is found by the
        // next. The time-out is 10 s.
        return Run<T>([&](auto result) { return WWWHelper::DoGetFile<T>(url, "song", result, 10, retry); });
    }
    template <class T>
    Answer<T> LoadLocal(const fs::path& path, bool deleteIfError = false) {
        return Run<T>([&](auto result) { return WWWHelper::DoLoadFileWWW<T>(path, result, deleteIfError); });
    }
    template <class T>
    Answer<T> LoadPackaged(const std::string& name) {
        return Run<T>([&](auto result) { return WWWHelper::DoLoadResourceAsync<T>(name, result); });
    }

    // Counts the drafts of downloads under way along with finished files, so tests can watch it
    // frame by frame.
    std::uint64_t FolderBytes() const {
        std::uint64_t total = 0;
        for (const auto& entry : fs::directory_iterator(host.dataFolder.Path())) total += entry.file_size();
        return total;
    }

    // Declared before host and therefore destroyed after it, as the callbacks subscribed in Launch
    // write to it.
    std::vector<std::string> reports;
    // The owner under which a test subscribes for a while, so that it can end that subscription by
    // itself.
    struct : Tracked {
    } watcher;
    HeadlessHost host;
    HttpTestServer server{host};
    const fs::path cached = host.dataFolder.Path() / "song";
};

TEST_F(Fetching, ASlowDownloadThatKeepsMovingNeverTimesOut) {
    // Each far longer than its time-out of 2 s, above the slowest pace that counts as moving.
    const Bytes body(100'000, 7);
    const std::pair<const char*, HttpTestServer::Answer> cases[] = {
        {"bursts", {body, Delivery::Trickle}},
        {"bursts of unknown length", {.body = body, .delivery = Delivery::Trickle, .declaresLength = false}},
        // A little every frame, and far less in one than the least that the time-out asks for.
        {"a steady pace", {.body = Bytes(200'000, 7), .bytesPerSecond = 8000}},
    };
    for (const auto& [name, answer] : cases) {
        std::vector<float> progress;
        WWWHelper::OnProcessChanged().Subscribe(watcher,
                                                [&](FileStatus, float fraction) { progress.push_back(fraction); });
        const double start = host.Now();
        EXPECT_EQ(Download(server.Serve("/a", answer)).value, cached) << name;
        WWWHelper::OnProcessChanged().Unsubscribe(watcher);
        // The steady case takes 200,000 / 8000 = 25 s, more than twelve times its time-out.
        EXPECT_GT(host.Now() - start, 9) << name;
        EXPECT_EQ(ReadFile(cached), answer.body) << name;
        // Progress may stand still but must not go back.
        EXPECT_TRUE(std::ranges::is_sorted(progress)) << name;
        if (answer.declaresLength) {
            EXPECT_THAT(progress, testing::Contains(testing::FloatNear(0.5f, 0.01f))) << name;
        } else {
            // The bar moves while the bytes come, though nothing says how many are to come.
            std::erase(progress, 1.0f);
            ASSERT_FALSE(progress.empty()) << name;
            EXPECT_GT(progress.back(), progress.front()) << name;
            // unique moves the values that differ from the one before to the front, so the start
            // of the range it returns tells how many there are. A bar that jumped once and then
            // stood still would fail here.
            EXPECT_GT(std::ranges::unique(progress).begin() - progress.begin(), 5) << name;
        }
    }
    EXPECT_THAT(reports, ElementsAre("True done", "True done", "True done"));
}

TEST_F(Fetching, ADownloadThatCannotEndInItsShareGivesUpOnceItsPaceIsKnown) {
    constexpr std::uint64_t cap = 64 << 20;
    struct Case {
        const char* name;
        HttpTestServer::Answer answer;
        // The seconds in which the whole download has to end, whereas the time-out of 2 s limits
        // how long it may go without moving enough.
        double share;
        FileStatus status;
        // By the game's clock, from the start of the download.
        double endsAfter;
    };
    const Bytes song(3'000'000, 7);
    // The song of 3,000,000 bytes takes 15 s at 200,000 a second, so a share of 20 s is enough and
    // one of 10 s is given up as soon as the pace is known. The declared 60 MB would need 600 s.
    // With a pause after 1,000,000 bytes, which is at 5 s, the rest still needs 10 s: in a share
    // of 16 s it must go on by second 6, and the pause lasts until 6.9.
    const Case cases[] = {
        // 2 s of the pace, which is the time-out, and the judgement follows.
        {"crawling just above the floor towards a declared cap",
         {.delivery = Delivery::Endless, .declaredLength = cap, .bytesPerSecond = 5120},
         60,
         FileStatus::TimeOut,
         2.1},
        {"a declared 60 MB at 100 KB a second",
         {.delivery = Delivery::Endless, .declaredLength = 60'000'000, .bytesPerSecond = 100'000},
         60,
         FileStatus::TimeOut,
         2.1},
        {"a song too slow for its share", {.body = song, .bytesPerSecond = 200'000}, 10, FileStatus::TimeOut, 2.1},
        // The first burst comes after a second, and the pace is known once bursts have flowed for 2 s besides the
        // longest pause.
        {"bursts too slow for their share", {.body = song, .delivery = Delivery::Trickle}, 5, FileStatus::TimeOut, 4.1},
        // Without a length, no estimate ends a download that keeps moving: its time does.
        {"crawling without a length",
         {.delivery = Delivery::Endless, .declaresLength = false, .bytesPerSecond = 5120},
         30,
         FileStatus::TimeOut,
         30},
        {"silence after the headers", {.body = song, .delivery = Delivery::Stall}, 60, FileStatus::TimeOut, 2.1},
        {"dripping headers", {.body = song, .headSeconds = 1000}, 60, FileStatus::TimeOut, 2.1},
        {"silence, in a share shorter than the time-out",
         {.body = song, .delivery = Delivery::Stall},
         1,
         FileStatus::TimeOut,
         1},
        {"a song at 200 KB a second", {.body = song, .bytesPerSecond = 200'000}, 20, FileStatus::Success, 15},
        // One pause within the time-out is not held against the pace: 15 s of body and 1.9 s of silence.
        {"a song that pauses once",
         {.body = song, .bytesPerSecond = 200'000, .pauseAt = 1'000'000, .pauseSeconds = 1.9},
         17.5,
         FileStatus::Success,
         16.9},
        // Given up in the pause, once the rest could not come in time even at the pace before it.
        {"a song that pauses once, in too little time",
         {.body = song, .bytesPerSecond = 200'000, .pauseAt = 1'000'000, .pauseSeconds = 1.9},
         16,
         FileStatus::TimeOut,
         6},
        {"a song of unknown length at 200 KB a second",
         {.body = song, .declaresLength = false, .bytesPerSecond = 200'000},
         35,
         FileStatus::Success,
         15},
    };
    for (const Case& test : cases) {
        const std::string url = server.Serve("/a", test.answer);
        const double start = host.Now();
        const auto result = Run<std::string>(
            [&](auto callback) { return WWWHelper::DoDownloadFile(url, "song", callback, 2, cap, test.share); });
        EXPECT_EQ(result.status, test.status) << test.name;
        EXPECT_NEAR(host.Now() - start, test.endsAfter, 0.2) << test.name;
        // The name is in the cache after a success and in no other case, so a download given up
        // leaves no partial song.
        EXPECT_EQ(WWWHelper::IsExit("song"), test.status == FileStatus::Success) << test.name;
        WWWHelper::Delete("song");
    }
    // Shows that an estimate from the pace ended at least one of the cases, which the times alone
    // would not tell.
    EXPECT_TRUE(host.HasLogged("bytes a second would take"));
}

TEST_F(Fetching, TheTriesOfAFileTakeWhatIsLeftOfItsDeadline) {
    const std::string url = server.Serve("/a", {Bytes(1000), Delivery::Stall});
    const auto get = [&](DownloadDeadline deadline) {
        const double start = host.Now();
        const auto answer = Run<Bytes>(
            [&](auto result) { return WWWHelper::DoGetFile<Bytes>(url, "song", result, 10, true, deadline); });
        EXPECT_EQ(answer.error, "File not found");
        return host.Now() - start;
    };
    // The first try stalls after its time-out of 10 s, and the retry has the rest.
    EXPECT_NEAR(get(DownloadDeadline::In(12)), 12, 0.1);
    // Two tries of 10 s each, so the deadline of 30 s is not reached.
    EXPECT_NEAR(get(DownloadDeadline::In(30)), 20, 0.1);
    EXPECT_EQ(server.RequestCount("/a"), 4);
    // What the files after this one keep is not touched, so the retry finds no time left.
    EXPECT_NEAR(get({.endsAt = host.Now() + 12, .keptForLater = 4}), 8, 0.1);
    // One request more: the 12 - 4 = 8 s went to the first try alone.
    EXPECT_EQ(server.RequestCount("/a"), 5);

    // A deadline that has already come ends the call before anything is asked of the server.
    EXPECT_LT(get({.endsAt = host.Now()}), 0.1);
    EXPECT_EQ(server.RequestCount("/a"), 5);
}

// A try that ends mid-body leaves what it got to the retry at the same address, which asks for the rest; only the rest
// of the same file continues it.
TEST_F(Fetching, ARetryTakesUpWhereACutOffTryEnded) {
    const Bytes song(600'000, 7);
    // The cut falls at 300,000 bytes. A retry that is sent the rest brings the total to 600,000,
    // and one that is sent the whole body again brings it to 300,000 + 600,000 = 900,000.
    const std::uint64_t half = song.size() / 2;
    struct Case {
        const char* name;
        HttpTestServer::Answer answer;
        // Of the body, over both tries; 0 when the file does not arrive.
        std::uint64_t bytesSent;
    };
    const Case cases[] = {
        {"dropped, with ranges", {.body = song, .dropAt = half, .acceptsRanges = true, .entityTag = "\"v1\""}, 600'000},
        {"dropped, and whole again to a range", {.body = song, .dropAt = half}, 900'000},
        // The time-out ends the first try, as it waits.
        {"silent past the time-out, with ranges",
         {.body = song, .pauseAt = half, .pauseSeconds = 5, .acceptsRanges = true},
         600'000},
        {"dropped, and another part to a range",
         {.body = song, .dropAt = half, .acceptsRanges = true, .rangeSkew = 1},
         0},
        // The retry asks for what lies past the body, and is refused.
        {"declaring more than it has, with ranges",
         {.body = song, .declaredLength = song.size() + 1000, .acceptsRanges = true},
         0},
    };
    for (const Case& test : cases) {
        // The index of the case, so that each has an address of its own and its counts start from
        // nothing.
        const std::string path = "/" + std::to_string(&test - cases);
        const auto answer = Run<std::string>([&](auto result) {
            return WWWHelper::DoGetFile<std::string>(server.Serve(path, test.answer), "song", result, 2);
        });
        EXPECT_EQ(server.RequestCount(path), 2) << test.name;
        if (test.bytesSent > 0) {
            // Compared inside EXPECT_TRUE, so that a failure does not print 600,000 characters.
            EXPECT_TRUE(answer.value == AsText(song)) << test.name;
            EXPECT_EQ(server.BodyBytesSent(path), test.bytesSent) << test.name;
        } else {
            EXPECT_EQ(answer.error, "File not found") << test.name;
        }
        fs::remove(cached);
        // With the finished file out of the way, anything still here would be a draft that the
        // tries left behind.
        EXPECT_TRUE(fs::is_empty(host.dataFolder.Path())) << test.name;
    }
}

TEST_F(Fetching, AStalledDownloadTimesOutAndLeavesNothing) {
    host.StepBy(60);  // a long frame before the request is not the server's fault
    const auto answer = Download(server.Serve("/a", {Bytes(1000), Delivery::Stall}));
    EXPECT_EQ(answer.status, FileStatus::TimeOut);
    // The value tells how long the download waited. The frame of 60 s before the request must not
    // be part of it.
    EXPECT_NEAR(ParseFloat(answer.value).value(), 2, 0.02);
    EXPECT_THAT(reports, ElementsAre("False TimeOut"));
    EXPECT_TRUE(fs::is_empty(host.dataFolder.Path()));
}

TEST_F(Fetching, ATrickleOrSilenceAfterTheHeadersTimesOutAndKeepsTheOlderCopy) {
    ReplaceFile(cached, AsBytes("the older copy"));
    const double slowest = WWWHelper::slowestBytesPerSecond;
    const std::pair<const char*, HttpTestServer::Answer> cases[] = {
        {"a byte a second", {.delivery = Delivery::Endless, .declaresLength = false, .bytesPerSecond = 1}},
        {"just below the pace",
         {.delivery = Delivery::Endless, .declaresLength = false, .bytesPerSecond = slowest * 0.9}},
        {"headers, then nothing", {.body = Bytes(1), .delivery = Delivery::Stall, .declaredLength = 1'000'000}},
    };
    const std::uint64_t older = fs::file_size(cached);
    for (const auto& [name, answer] : cases) {
        std::uint64_t largestDraft = 0;
        // Looks at the folder in every frame, since a draft is gone again by the time the download
        // has failed. The older copy stays throughout and is taken off.
        host.beforeFrame.Subscribe(watcher, [&] { largestDraft = std::max(largestDraft, FolderBytes() - older); });
        const double start = host.Now();
        const auto result = Download(server.Serve("/a", answer));
        host.beforeFrame.Unsubscribe(watcher);
        EXPECT_EQ(result.status, FileStatus::TimeOut) << name;
        EXPECT_NEAR(host.Now() - start, 2, 0.1) << name;
        // At nine tenths of the slowest pace, 2 s bring 1.8 times that many bytes, so the draft
        // has to stay below twice the pace.
        EXPECT_LT(largestDraft, 2 * slowest) << name;
        EXPECT_EQ(AsText(ReadFile(cached)), "the older copy") << name;
        EXPECT_EQ(fs::directory_iterator(host.dataFolder.Path())->path(), cached) << name;
    }
}

TEST_F(Fetching, AnAnswerLargerThanTheCapIsCutOffBeforeItFillsTheFolder) {
    constexpr std::uint64_t cap = 300'000;
    const auto download = [&](const HttpTestServer::Answer& answer) {
        // Empties the name first, so that the folder's size is that of the new download alone.
        fs::remove(cached);
        std::uint64_t largestFolder = 0;
        host.beforeFrame.Subscribe(watcher, [&] { largestFolder = std::max(largestFolder, FolderBytes()); });
        const auto result = Run<std::string>([&](auto callback) {
            return WWWHelper::DoDownloadFile(server.Serve("/a", answer), "song", callback, 2, cap);
        });
        host.beforeFrame.Unsubscribe(watcher);
        // Holds for the frames in between as well as for the end, and for an answer that never
        // ends.
        EXPECT_LE(largestFolder, cap);
        return result.status;
    };
    for (const bool declaresLength : {true, false}) {
        EXPECT_EQ(download({.body = Bytes(cap), .declaresLength = declaresLength}), FileStatus::Success);
        // The cap itself is allowed and one byte more is not, whether or not the length is
        // declared.
        EXPECT_EQ(download({.body = Bytes(cap + 1), .declaresLength = declaresLength}), FileStatus::Fail);
    }
    EXPECT_EQ(download({.delivery = Delivery::Endless, .declaresLength = false}), FileStatus::Fail);
    // A declaration alone is refused before the body.
    EXPECT_EQ(download({.delivery = Delivery::Stall, .declaredLength = std::uint64_t{2} << 30}), FileStatus::Fail);
    // A body longer than its declaration ends where it said.
    EXPECT_EQ(download({.delivery = Delivery::Endless, .declaredLength = 1000}), FileStatus::Success);
    EXPECT_EQ(fs::file_size(cached), 1000u);
    EXPECT_THAT(reports, testing::Contains(testing::HasSubstr("too large")));
    EXPECT_THAT(reports, testing::Contains("False Maximum file size exceeded"));

    // Note files have a cap of their own, far below that of audio.
    fs::remove(cached);
    // The file is valid apart from its size, so this makes sure that its size is what gets it
    // refused below.
    ASSERT_GT(LargeMidiFile().size(), Smf::MidiFileReader::largestFileBytes);
    EXPECT_EQ(GetFile<Bytes>(server.Serve("/a", {.body = LargeMidiFile()})).error, "File not found");
    EXPECT_TRUE(fs::is_empty(host.dataFolder.Path()));
}

TEST_F(Fetching, ADiskThatFillsDuringADownloadKeepsTheOlderCopyAndTheNextDownloadWorks) {
    ReplaceFile(cached, AsBytes("the older copy"));
    const std::string url = server.Serve("/a", {.body = Bytes(300'000, 7)});
    {
        // Room for a third of the body, so writing fails part of the way through. The object is
        // gone before the second download, which then has the whole disk again.
        const FullDisk disk(100'000);
        const auto result = Download(url);
        EXPECT_EQ(result.status, FileStatus::Fail);
        EXPECT_THAT(result.value, IsEmpty());
    }
    EXPECT_EQ(AsText(ReadFile(cached)), "the older copy");
    EXPECT_EQ(fs::directory_iterator(host.dataFolder.Path())->path(), cached);
    EXPECT_THAT(reports, Contains(HasSubstr("False")));

    EXPECT_EQ(Download(url).status, FileStatus::Success);
    EXPECT_EQ(fs::file_size(cached), 300'000u);
}

TEST_F(Fetching, WhatAKilledGameLeftOfADownloadIsNoSongAndIsClearedAway) {
    const std::string url = server.Serve("/a", {Bytes(1000), Delivery::Stall});
    // Started without Run, which would wait for the end: the download must still be under way when
    // the game is killed.
    WWWHelper::instance()->StartTask(WWWHelper::DoDownloadFile(url, "song", nullptr));
    host.Step(10);
    // A real kill runs no destructors: put back what lay on the disk at that moment.
    TemporaryFolder disk;
    fs::copy(host.dataFolder.Path(), disk.Path());
    // Without a draft on the disk at this moment, the empty folder at the end would prove nothing.
    ASSERT_FALSE(fs::is_empty(disk.Path()));
    host.Kill();
    fs::copy(disk.Path(), host.dataFolder.Path());

    Launch();
    EXPECT_TRUE(fs::is_empty(host.dataFolder.Path()));
}

TEST_F(Fetching, AFailedDownloadIsTriedOnceMoreAndThenNotFound) {
    EXPECT_EQ(GetFile<Bytes>(server.Url("/a")).error, "File not found");
    EXPECT_EQ(server.RequestCount("/a"), 2);
    EXPECT_EQ(GetFile<Bytes>(server.Url("/b"), false).status, FileStatus::Fail);
    // Two reports from the call that tries again and one from the call that may not.
    EXPECT_THAT(reports, testing::AllOf(testing::SizeIs(3), testing::Each("False HTTP error 404")));
}

TEST_F(Fetching, ACachedNoteFileIsUsedUntilItFailsItsCheck) {
    const std::string url = server.Serve("/a", {MidiFileOfSize(101)});
    // One byte too small, not a note file at all, and above the largest size for notes.
    for (const Bytes& bad : {MidiFileOfSize(100), Bytes(500, 'x'), LargeMidiFile()}) {
        ReplaceFile(cached, bad);
        EXPECT_EQ(GetFile<Bytes>(url).error, fileError);
        // The failed file is removed and not fetched anew in the same call, which leaves that to
        // the next one.
        EXPECT_FALSE(WWWHelper::IsExit("song"));
    }
    EXPECT_EQ(GetFile<Bytes>(url).value, MidiFileOfSize(101));
    EXPECT_EQ(GetFile<Bytes>(url).status, FileStatus::Success);
    // One request for five calls: three failed on the file in the cache, the fourth downloaded it
    // and the fifth read it from the cache.
    EXPECT_EQ(server.RequestCount("/a"), 1);
}

TEST_F(Fetching, ADownloadedSongMustBeLongerThanThirtySeconds) {
    // One song falls just short of the thirty seconds, the other file is no audio.
    for (const Bytes& bad : {Mp3OfLength(29.9), Bytes(5000, 'x')}) {
        EXPECT_EQ(GetFile<AudioClipPtr>(server.Serve("/a", {bad})).error, fileError);
        EXPECT_FALSE(WWWHelper::IsExit("song"));
    }
    const auto answer = GetFile<AudioClipPtr>(server.Serve("/a", {Mp3OfLength(31)}));
    ASSERT_EQ(answer.status, FileStatus::Success);
    // MP3 stores whole frames and encoders pad the ends, so the length is not exactly that of the
    // tone.
    EXPECT_NEAR(answer.value->Length(), 31, 0.3);
}

TEST_F(Fetching, AGetterLimitsTheWholeRequestAndReportsWhatArrived) {
    ReplaceFile(cached, AsBytes("stale"));
    const std::string url = server.Serve("/a", {Bytes(1000), Delivery::Trickle});
    const auto answer =
        Run<std::string>([&](auto result) { return WWWHelper::DoGetString(url, "song", result, 2.9f); });
    // The limit covers the whole request, so data that keeps coming does not extend it. By 2.9 s
    // 200 of the 1000 bytes are there.
    EXPECT_EQ(answer.error, "Request timeout");
    EXPECT_THAT(reports, ElementsAre("Request timeout after 200"));
    // The stale file is gone as well: the getter neither falls back on it nor leaves it for a
    // later call.
    EXPECT_FALSE(WWWHelper::IsExit("song"));

    EXPECT_EQ(Run<int>([&](auto result) { return WWWHelper::DoLoadFile<int>(url, "", result); }).error,
              "Unknow support");
    // Still the one request of the getter: a type that cannot be loaded is refused before the
    // server is asked.
    EXPECT_EQ(server.RequestCount("/a"), 1);
}

TEST_F(Fetching, APictureBecomesASpriteAndABadOneStaysCached) {
    std::vector<Sprite> sprites;
    // The second address has no answer. Its callback must run all the same, with an empty sprite,
    // or whoever waits for the picture would wait on.
    for (const std::string& url : {server.Serve("/a", {Picture(3, 2).EncodePng()}), server.Url("/missing")}) {
        const TaskHandle task = WWWHelper::instance()->StartTask(
            WWWHelper::DoLoadSprite(url, [&](const Sprite& sprite) { sprites.push_back(sprite); }));
        host.RunUntil([&] { return !task.IsRunning(); });
    }
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[0].Size(), Vec2(3, 2));
    EXPECT_EQ(sprites[0].Pivot(), Vec2(0, 0));
    EXPECT_FALSE(sprites[1]);

    EXPECT_EQ(GetFile<Texture>(server.Serve("/b", {Bytes(500, 'x')})).error, fileError);
    // Differs from note files and songs, which are deleted from the cache when they fail their
    // check.
    EXPECT_TRUE(WWWHelper::IsExit("song"));
}

TEST_F(Fetching, NoCacheNameReachesOutsideTheFolder) {
    const TemporaryFolder neighbour;
    const fs::path victim = neighbour.Path() / "victim";
    ReplaceFile(victim, AsBytes("mine"));
    const std::string url = server.Serve("/a", {Bytes(10)});
    // A way out through the parent folder, an absolute path, the parent itself and an empty name.
    for (const std::string& name :
         {fs::relative(victim, host.dataFolder.Path()).string(), victim.string(), std::string(".."), std::string()}) {
        EXPECT_EQ(Download(url, name).status, FileStatus::Fail) << name;
        EXPECT_FALSE(WWWHelper::IsExit(name));
        // Deleting by such a name must not reach the neighbour's file either, which is checked
        // after the loop.
        WWWHelper::Delete(name);
    }
    EXPECT_EQ(AsText(ReadFile(victim)), "mine");
    // The names are refused before any request goes out.
    EXPECT_EQ(server.RequestCount("/a"), 0);

    EXPECT_TRUE(WWWHelper::IsDownloadAddress("https://example.org/a.mp3"));
    // Having "http" somewhere in a path does not make it an address, not even at its beginning.
    EXPECT_FALSE(WWWHelper::IsDownloadAddress("/srv/httpdocs/a.mp3"));
    EXPECT_FALSE(WWWHelper::IsDownloadAddress("httpdocs/a.mp3"));
}

TEST_F(Fetching, AFileOfTheDeviceLoadsWhateverItsNameAndIsDeletedOnlyOnRequest) {
    const TemporaryFolder music;
    // In a web address '#' and '?' would cut the path short and "%20" would turn into a space, so
    // this loads only if the name is taken as it stands.
    const fs::path path = music.Path() / "My #1 hit%20?.wav";
    EXPECT_EQ(LoadLocal<Bytes>(path).status, FileStatus::Fail);
    // The clock has not moved, so a missing file fails without waiting for a frame.
    EXPECT_EQ(host.Now(), 0);

    // MP3 data under a name that ends in .wav: the contents decide how the file is decoded.
    ReplaceFile(path, Mp3OfLength(1));
    const AudioClipPtr clip = LoadLocal<AudioClipPtr>(path, true).value;
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "My #1 hit%20?");
    // The file is still there although the load before was allowed to delete it, since that load
    // succeeded.
    EXPECT_EQ(LoadLocal<Bytes>(path, true).value, ReadFile(path));
    // A file of the device is read where it lies, with no copy in the cache.
    EXPECT_TRUE(fs::is_empty(host.dataFolder.Path()));

    // An empty file fails to load. It stays after the first try and goes after the second, which
    // asks for that.
    ReplaceFile(path, {});
    EXPECT_EQ(LoadLocal<AudioClipPtr>(path).status, FileStatus::Fail);
    EXPECT_TRUE(FileExists(path));
    EXPECT_EQ(LoadLocal<std::string>(path, true).status, FileStatus::Fail);
    EXPECT_FALSE(FileExists(path));
}

TEST_F(Fetching, AFileOfTheDeviceFarLargerThanAnySongIsNotRead) {
    const TemporaryFolder music;
    const fs::path path = music.Path() / "huge.mp3";
    ReplaceFile(path, Mp3OfLength(1));
    // Sparse: the size is all that a reader may look at before it refuses.
    fs::resize_file(path, WWWHelper::largestDownloadBytes + 1);
    const std::int64_t before = HeapBytesInUse();
    std::int64_t largest = before;
    // Sampled in every frame, so that memory taken during the load counts even if it is given back
    // before the end.
    host.beforeFrame.Subscribe(watcher, [&] { largest = std::max(largest, HeapBytesInUse()); });
    // Nor is it deleted as a failed file would be: it was never read.
    EXPECT_EQ(LoadLocal<AudioClipPtr>(path, true).status, FileStatus::Fail);
    EXPECT_EQ(LoadLocal<std::string>(path, true).status, FileStatus::Fail);
    // Less than 4 MiB in all, far below the size of the file.
    EXPECT_LT(largest - before, 4 << 20);
    EXPECT_TRUE(FileExists(path));
}

TEST_F(Fetching, PackagedResourcesArriveWholeOrFail) {
    const TemporaryFolder assets;
    ReplaceFile(assets.Path() / "tune.mp3", Mp3OfLength(1));
    ReplaceFile(assets.Path() / "tune.mid", AsBytes("notes"));
    ReplaceFile(assets.Path() / "noise.mp3", AsBytes("not audio"));
    // Set before the game is launched again, so that the packaged files are in place when it
    // starts.
    host.assetsFolder = assets.Path();
    Launch();

    EXPECT_GT(LoadPackaged<AudioClipPtr>("tune").value->Samples(), 0);
    // Asked for with its ending, while the clip above is found by its bare name although tune.mid
    // lies beside it.
    EXPECT_EQ(AsText(LoadPackaged<Bytes>("tune.mid").value), "notes");
    // Checked before the failing loads below, which may log errors of their own.
    EXPECT_THAT(host.errors, IsEmpty());
    EXPECT_EQ(LoadPackaged<AudioClipPtr>("noise").status, FileStatus::Fail);
    EXPECT_EQ(LoadPackaged<std::string>("absent").status, FileStatus::Fail);
    EXPECT_TRUE(host.HasLogged("There is no file with the name [absent]"));
}

}  // namespace
