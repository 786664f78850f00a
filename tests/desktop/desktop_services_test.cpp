// The whole game with the desktop's own services and its settings as shipped.
#include "desktop/services/desktop_services.h"

#include <algorithm>

#include <fnmatch.h>

#include "base/files.h"
#include "base/text.h"
#include "desktop/services/device_id.h"
#include "engine/frame_time.h"
#include "engine/io/preferences.h"
#include "engine/io/settings.h"
#include "journal_lines.h"
#include "journeys/journey.h"
#include "music/music_manager.h"
#include "ui/messages/ui_toast.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

class OnTheDesktop : public Journey {
protected:
    OnTheDesktop() {
        // The DesktopServices object is a temporary that is gone when the statement ends, so the
        // services it sets up must not depend on it staying alive.
        game.configure = [this] { DesktopServices{folder}; };
    }

    // Gives each journal line as the event's name, a blank and its parameters as compact JSON, for
    // example: start {"count":1}. The tests compare this text, so the order of the keys and the
    // spacing matter.
    std::vector<std::string> Events() const {
        std::vector<std::string> events;
        for (const auto& line : JournalLines(folder)) {
            events.push_back(line.at("event").get<std::string>() + " " + line.at("parameters").dump());
        }
        return events;
    }

    const fs::path folder = game.dataFolder.Path();
    bool hasShownError = false;
};

TEST_F(OnTheDesktop, TheJournalTellsOfAFirstSongFromLaunchToResult) {
    // Has to be there before the launch. The value is a capital B here, while the journal is
    // expected to carry it as a small b.
    ReplaceFile(folder / "remote-config.json", AsBytes(R"({"testingAB": "B"})"));
    // Looks before every frame and keeps what it has seen, so an error toast that has gone again
    // by the end of the song still fails the test.
    game.beforeFrame.Subscribe([this] { hasShownError |= UIToast::toastType() == UIToast::ToastType::Error; });
    game.Launch();
    game.Play();
    game.WaitFor("GameOver/RestartButton");

    const std::string player = R"("testingab":"b","installversion":1701010000})";
    // These are fnmatch patterns: * stands for any run of characters and ? for exactly one, so
    // "finishin":? accepts a single digit. They leave open the values that may differ between
    // runs.
    const std::vector<std::string> story{
        R"(initialize {"status":"ok"})",
        R"(remoteconfig_completed {})",
        R"(timer {"event":"FirstOpen_RemoteConfig","seconds":*,"internet":"wifi network","testingab":"b"})",
        R"(loguser {"action":"first_open","testingab":"b","buildversion":1701010000,"installversion":1701010000})",
        R"(level_start {"level_index":0,"level_rank":0,)" + player,
        R"(ode_to_joy {"event":"start","rank":0,"process":0,"perfect":0,"totalplay":0,"totalplaypass":0,)"
        R"("totalplayend":0,"totaltime":0.0,"index":0,)" +
            player,
        R"(firstunlock {"id":"ode_to_joy","index":0,"finishin":?,"trackrank":3,"totalplaypass":0,"totalplayend":1,)"
        R"("testingab":"b"})",
        R"(level_end {"level_index":0,"level_rank":0,)" + player,
        R"(ode_to_joy {"event":"end","rank":3,"process":100,"perfect":*,"totalplay":1,"totalplaypass":0,)"
        R"("totalplayend":1,"totaltime":0.0,"index":0,)" +
            player,
        R"(start {"count":1})",
        R"(unlock {"count":2})"};
    const std::vector<std::string> events = Events();
    auto place = events.begin();
    // Each search starts where the last pattern matched, so the story must come in this order,
    // though other events may lie between. The count then goes over the whole journal, so an event
    // written twice fails even if the second one comes much later.
    for (const std::string& pattern : story) {
        const auto matches = [&](const std::string& event) { return fnmatch(pattern.c_str(), event.c_str(), 0) == 0; };
        place = std::find_if(place, events.end(), matches);
        ASSERT_NE(place, events.end()) << pattern << " is missing or out of order in\n" << Join(events, "\n");
        EXPECT_EQ(std::ranges::count_if(events, matches), 1) << pattern;
    }

    EXPECT_FALSE(hasShownError);
    EXPECT_THAT(game.errors, IsEmpty());
    EXPECT_EQ(JournalLines(folder).back().at("user"), game.device.uniqueIdentifier);
}

TEST_F(OnTheDesktop, InDebugModeTheJournalHoldsOnlyInitialize) {
    // Stored before the launch, so that the game finds the mode already set when it starts.
    game.StorePreferences([] { Preferences::SetInt("debugStage", 1); });
    game.Launch();
    game.Play({.stopsAtPercent = 5});
    game.WaitFor("GameOver/RestartButton");
    EXPECT_THAT(Events(), ElementsAre(R"(initialize {"status":"ok"})"));
}

TEST_F(OnTheDesktop, TheJournalStaysWithinItsBoundAndCanBeSwitchedOff) {
    constexpr int count = 3000;
    // Calls the host's own Launch by its qualified name, which passes over the one that game would
    // otherwise use. The journal under test is the one made here.
    game.HeadlessHost::Launch();
    AnalyticsJournal journal(folder);
    journal.EnableCollection();
    // The texts alone come to 3000 times 502 bytes, about 1.5 MB. Each ends in a line break and a
    // byte that is not valid UTF-8, and neither may split an entry or make it unreadable.
    for (int i = 1; i <= count; ++i) journal.LogEvent("filler", {{"i", i}, {"text", std::string(500, 'x') + "\n\xFF"}});

    Settings::Override("analytics.journal", "false");
    journal.EnableCollection();
    journal.LogEvent("unwanted", {});

    EXPECT_LE(fs::file_size(folder / AnalyticsJournal::fileName), AnalyticsJournal::fullSize);
    EXPECT_LE(fs::file_size(folder / AnalyticsJournal::previousFileName), AnalyticsJournal::fullSize);
    // The last entry being number 3000 shows two things: the newest entries are the ones kept, and
    // "unwanted" was not written after collection was switched off.
    EXPECT_EQ(JournalLines(folder).back().at("parameters").at("i"), count);
}

TEST_F(OnTheDesktop, AJournalCutShortKeepsItsBrokenTailToItself) {
    game.HeadlessHost::Launch();
    AnalyticsJournal journal(folder);
    journal.EnableCollection();
    journal.LogEvent("first", {});
    // As a full disk left it, before each entry went in whole or not at all.
    AppendToFile(folder / AnalyticsJournal::fileName, AsBytes(R"({"time":"2026-01-01T00:00:00.000","eve)"));
    // The broken tail has no line break. Were this entry simply added behind it, both would share
    // one unreadable line and the list below would end at "broken".
    journal.LogEvent("second", {});

    std::ifstream file(folder / AnalyticsJournal::fileName);
    std::vector<std::string> events;
    for (std::string line; std::getline(file, line);) {
        // With false as the last argument, parse returns a discarded value for a bad line instead
        // of throwing.
        const auto entry = nlohmann::json::parse(line, nullptr, false);
        events.push_back(entry.is_discarded() ? "broken" : entry.at("event").get<std::string>());
    }
    EXPECT_THAT(events, ElementsAre("first", "broken", "second"));
}

TEST_F(OnTheDesktop, SharingOpensThePictureAndCopiesTheText) {
    game.Launch();
    game.Play({.stopsAtPercent = 5});
    game.WaitFor("GameOver/ShareButton").Click();
    // The picture need not be opened in the frame of the click, so frames run until an address
    // turns up.
    game.RunUntil([&] { return !game.openedUrls.empty(); });
    EXPECT_THAT(game.openedUrls, ElementsAre("file://" + (folder / "velvet_kite.png").string()));
    EXPECT_THAT(game.clipboard, testing::StartsWith("Are you better than me?"));
}

TEST_F(OnTheDesktop, ASongOpensAfterItsVideosAndNotAfterOneClosedEarly) {
    game.LaunchToSongList();
    game.ClickSong(1);
    game.WaitFor("WatchVideoButton").Click();
    // Noted as the advert starts. After about 3 s of advert the music must be at nearly the same
    // place, so it has to have been held and not played on silently.
    const AudioClipPtr music = MusicManager::Clip();
    const float musicTime = MusicManager::AudioTime();
    // Less than the five seconds an advert needs, so the Escape closes it unrewarded and unlockPay
    // stays 0.
    game.Run(3);
    game.Press(Key::Escape);
    game.Step(2);
    EXPECT_EQ(game.Song(1).unlockPay, 0);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(MusicManager::IsPlaying());
    EXPECT_EQ(MusicManager::Clip(), music);
    EXPECT_NEAR(MusicManager::AudioTime(), musicTime, 0.1);

    // That Escape was the advert's, so the message box is still up.
    for (int video = 0; video < 2; ++video) {
        const ControlHandle watch = game.WaitFor("WatchVideoButton");
        // Checked before each of the two videos, so the second pass shows that one video alone
        // does not open the song.
        EXPECT_EQ(game.Song(1).unlock, 0);
        watch.Click();
        // Waits until the advert is up. The next wait for the watch button, or for the run, then
        // has to outlast it.
        game.WaitFor("AdvertCloseButton");
    }
    game.StartRun().PlayUntil(10);
    EXPECT_EQ(game.Song(1).unlock, 1);
    EXPECT_EQ(GameState::Get().curTrack->id, game.Song(1).id);
    // What is heard lags the playback position by the latency, so that is taken off before
    // comparing it with the run's clock.
    EXPECT_NEAR(MusicManager::AudioTime() - MusicManager::Latency(), game.Run().elapsedTime, 0.05);
}

TEST(DeviceIdTest, IsRandomAndKeptUntilItsFileIsDamaged) {
    const TemporaryFolder one, other;
    const std::string id = DeviceId(one.Path());
    EXPECT_EQ(DeviceId(one.Path()), id);
    EXPECT_NE(DeviceId(other.Path()), id);

    // An empty file counts as damaged. Only the length is compared, since a new random id need not
    // equal the old one.
    ReplaceFile(one.Path() / "device-id", AsBytes(""));
    EXPECT_EQ(DeviceId(one.Path()).size(), id.size());
}

}  // namespace
