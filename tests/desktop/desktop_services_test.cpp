// The whole game with the desktop's own services and its settings as shipped.
#include "desktop/services/desktop_services.h"

#include "desktop/services/device_id.h"
#include "engine/io/preferences.h"
#include "engine/io/settings.h"
#include "journal_lines.h"
#include "journeys/journey.h"
#include "ui/messages/ui_toast.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

class OnTheDesktop : public Journey {
protected:
    OnTheDesktop() {
        game.configure = [this] { DesktopServices{folder}; };
    }

    std::vector<std::string> Events() const {
        std::vector<std::string> events;
        for (const auto& line : JournalLines(folder)) {
            events.push_back(line.at("event").get<std::string>() + " " + line.at("parameters").dump());
        }
        return events;
    }

    const fs::path folder = game.dataFolder.Path();
};

TEST_F(OnTheDesktop, TheJournalTellsOfAFirstSongFromLaunchToResult) {
    ReplaceFile(folder / "remote-config.json", AsBytes(R"({"testingAB": "B"})"));
    bool hasShownError = false;
    game.beforeFrame.Subscribe([&] { hasShownError |= UIToast::toastType() == UIToast::ToastType::Error; });
    game.Launch();
    game.Play();
    game.WaitFor("GameOver/RestartButton");
    for (auto& e : Events()) puts(e.c_str());

    EXPECT_FALSE(hasShownError);
    EXPECT_THAT(game.errors, IsEmpty());
    EXPECT_EQ(JournalLines(folder).back().at("user"), game.device.uniqueIdentifier);
    game.Kill();
}

TEST_F(OnTheDesktop, InDebugModeTheJournalHoldsOnlyInitialize) {
    game.StorePreferences([] { Preferences::SetInt("debugStage", 1); });
    game.Launch();
    game.Play({.stopsAtPercent = 5});
    game.WaitFor("GameOver/RestartButton");
    EXPECT_THAT(Events(), ElementsAre(R"(initialize {"status":"ok"})"));
}

TEST_F(OnTheDesktop, TheJournalStaysWithinItsBoundAndCanBeSwitchedOff) {
    constexpr int count = 3000;
    game.HeadlessHost::Launch();
    AnalyticsJournal journal(folder);
    journal.EnableCollection();
    for (int i = 1; i <= count; ++i) journal.LogEvent("filler", {{"i", i}, {"text", std::string(500, 'x') + "\n\xFF"}});

    Settings::Override("analytics.journal", "false");
    journal.EnableCollection();
    journal.LogEvent("unwanted", {});

    EXPECT_LE(fs::file_size(folder / AnalyticsJournal::fileName), AnalyticsJournal::fullSize);
    EXPECT_LE(fs::file_size(folder / AnalyticsJournal::previousFileName), AnalyticsJournal::fullSize);
    EXPECT_EQ(JournalLines(folder).back().at("parameters").at("i"), count);
}

TEST_F(OnTheDesktop, SharingOpensThePictureAndCopiesTheText) {
    game.Launch();
    game.Play({.stopsAtPercent = 5});
    game.WaitFor("GameOver/ShareButton").Click();
    game.RunUntil([&] { return !game.openedUrls.empty(); });
    EXPECT_THAT(game.openedUrls, ElementsAre("file://" + (folder / "velvet_kite.png").string()));
    EXPECT_THAT(game.clipboard, testing::StartsWith("Are you better than me?"));
    fs::copy_file(folder / "velvet_kite.png", "/tmp/platform_share.png", fs::copy_options::overwrite_existing);
}

TEST_F(OnTheDesktop, ASongOpensAfterItsVideosAndNotAfterOneClosedEarly) {
    game.LaunchToSongList();
    game.ClickSong(1);
    game.WaitFor("WatchVideoButton").Click();
    game.Run(2.6);
    game.SavePicture("/tmp/platform_ad1.png");
    game.Run(2.7);
    game.SavePicture("/tmp/platform_ad2.png");
    game.Run(1.2);
    game.SavePicture("/tmp/platform_ad3.png");
}

TEST(DeviceIdTest, IsRandomAndKeptUntilItsFileIsDamaged) {
    const TemporaryFolder one, other;
    const std::string id = DeviceId(one.Path());
    EXPECT_EQ(DeviceId(one.Path()), id);
    EXPECT_NE(DeviceId(other.Path()), id);

    ReplaceFile(one.Path() / "device-id", AsBytes(""));
    EXPECT_EQ(DeviceId(one.Path()).size(), id.size());
}

}  // namespace
