// The whole game, tuned by a real server on loopback.
#include "desktop/services/web_remote_config.h"

#include "engine/io/settings.h"
#include "journeys/journey.h"
#include "support/http_test_server.h"

namespace {

using Delivery = HttpTestServer::Delivery;

// The number in quotes and the unknown key are deliberate: lifeMax has to arrive as 30, and the
// array must disturb nothing.
constexpr std::string_view tuning =
    R"({"levelSpeed": 0.15, "lifeMax": "30", "playAtFirstOpen": false, "testingAB": "C", "unknown": [1]})";

Bytes Body(std::string_view text) {
    return {text.begin(), text.end()};
}

class RemoteTuning : public Journey {
protected:
    RemoteTuning() {
        // The function reads address when it runs, not when it is set here, so a test can change
        // the address between two launches. Each run makes a new WebRemoteConfig, which therefore
        // remembers nothing but what is in the data folder.
        game.configure = [this] {
            Settings::Override("remoteConfig.address", address);
            PlatformServices::Get().remoteConfig = std::make_shared<WebRemoteConfig>();
        };
    }

    // Measures in the game's own time. The events are cleared first, so that a test which then
    // counts a report counts those since this launch began.
    double SecondsToLaunch() {
        const double start = game.Now();
        game.services.analytics.events.clear();
        game.Launch();
        return game.Now() - start;
    }

    static int LifeMax() { return GameState::Config().lifeMax; }

    HttpTestServer server{game};
    std::string address;
};

TEST_F(RemoteTuning, TheServersValuesTuneTheGameAndAreKeptForTwelveHours) {
    address = server.Serve("/tuning", {.body = Body(tuning)});
    game.Launch();
    EXPECT_TRUE(game.IsOnSongList());
    EXPECT_EQ(GameState::Config().levelSpeed, 0.15f);
    // The answer does not name levelCamMax, so it keeps its default.
    EXPECT_EQ(GameState::Config().levelCamMax, 12);
    EXPECT_EQ(game.Record().currentLife, 30);
    EXPECT_EQ(game.Record().ABtesting, "C");

    // The server has a new value, but 11.9 hours are within the twelve, so the relaunch uses the
    // kept answer and the count of requests stays at 1.
    server.Serve("/tuning", {.body = Body(R"({"lifeMax": 40})")});
    game.SetDate(game.Date().AddHours(11.9));
    game.Relaunch();
    EXPECT_EQ(LifeMax(), 30);
    EXPECT_EQ(server.RequestCount("/tuning"), 1);

    // 11.9 and 0.2 hours make 12.1, so the kept answer is too old and the server is asked again.
    game.SetDate(game.Date().AddHours(0.2));
    game.Relaunch();
    EXPECT_EQ(LifeMax(), 40);
    // The new answer takes the place of the old one as a whole. It does not name levelSpeed, which
    // goes from 0.15 back to its default of 0.12.
    EXPECT_EQ(GameState::Config().levelSpeed, 0.12f);
}

TEST_F(RemoteTuning, ASlowBrokenOrAbsentServerCostsAtMostTheTimeOutAndLeavesTheDefaults) {
    // This server is gone at the end of the statement, so nothing listens at the address that it
    // leaves.
    const std::string closedPort = HttpTestServer(game).Url("/tuning");
    const std::pair<std::string, std::string> cases[] = {
        {server.Serve("/stall", {.body = Body(tuning), .delivery = Delivery::Stall}), "remoteconfig_faulted"},
        {server.Serve("/trickle", {.body = Body(tuning), .delivery = Delivery::Trickle}), "remoteconfig_faulted"},
        {server.Serve("/cut", {.body = Body(tuning), .delivery = Delivery::CutOff}), "remoteconfig_faulted"},
        {server.Serve("/error", {.body = Body(tuning), .status = 500}), "remoteconfig_faulted"},
        {server.Serve("/page", {.body = Body("<html>")}), "remoteconfig_unkownerror"},
        {closedPort, "remoteconfig_faulted"}};
    game.StoreProgress();
    // The address is still empty here, so this is the time of a launch that waits for no server.
    const double usualSeconds = SecondsToLaunch();

    for (const auto& [faultyAddress, report] : cases) {
        SCOPED_TRACE(faultyAddress);
        address = faultyAddress;
        EXPECT_LE(SecondsToLaunch(), usualSeconds + 5);
        // Runs on past the time-out, so that an answer coming in late would show in LifeMax, and a
        // second report in the count.
        game.Run(7);
        EXPECT_EQ(LifeMax(), 15);
        EXPECT_EQ(game.services.analytics.Named(report).size(), 1);
    }
}

// One answer never ends and declares no length, so it has to be given up while it is being read.
// The other declares 2 << 30 bytes, which are 2 GiB, and can be refused by that number.
TEST_F(RemoteTuning, AnAnswerFarLargerThanAnyTuningIsLeftAtOnce) {
    const std::pair<std::string, HttpTestServer::Answer> cases[] = {
        {"/endless", {.body = Body(tuning), .delivery = Delivery::Endless, .declaresLength = false}},
        {"/declared", {.body = Body(tuning), .declaredLength = std::uint64_t{2} << 30}},
    };
    game.StoreProgress();
    const double usualSeconds = SecondsToLaunch();

    for (const auto& [path, answer] : cases) {
        SCOPED_TRACE(path);
        address = server.Serve(path, answer);
        // Well within the four seconds that a slow server is given.
        EXPECT_LE(SecondsToLaunch(), usualSeconds + 1);
        EXPECT_EQ(LifeMax(), 15);
        EXPECT_EQ(game.services.analytics.Named("remoteconfig_faulted").size(), 1);
    }
}

TEST_F(RemoteTuning, WithoutAnAddressAFileInTheDataFolderTunesTheGame) {
    // The address stays empty, which is what makes the game look for this file.
    ReplaceFile(game.dataFolder.Path() / WebRemoteConfig::localFileName, AsBytes(tuning));
    game.Launch();
    EXPECT_EQ(LifeMax(), 30);
}

TEST_F(RemoteTuning, AbsurdNumbersFromTheFileOrAKeptAnswerStillPlayASongAtAPlayableSpeed) {
    constexpr std::string_view absurd =
        R"({"levelAI": 0, "levelScale": 1e308, "levelSpeed": -1e308, "lifeMax": 1e20, "lifeBySeconds": -5,
            "timeRebornCountDown": "NaN", "levelCamMin": 99999999999, "levelCamMax": -3, "playAtFirstOpen": true,
            "unlockDefault": -1, "gameVibrate": 7, "hideNextButton": 1e308, "testingAB": "../../x"})";
    namespace fs = std::filesystem;
    const fs::path folder = game.dataFolder.Path();
    for (const bool isKept : {false, true}) {
        SCOPED_TRACE(isKept ? "kept" : "file");
        // The second round must not find the file, the save or anything else of the first.
        for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry);
        if (isKept) {
            address = server.Serve("/tuning", {.body = Body(absurd)});
            // This launch fetches the absurd answer and keeps it. The server then fails, and one
            // hour is within the twelve, so the launch below can have these values from the kept
            // answer alone.
            game.Launch();
            game.Quit();
            server.Serve("/tuning", {.status = 500});
            game.SetDate(game.Date().AddHours(1));
        } else {
            address.clear();
            ReplaceFile(folder / WebRemoteConfig::localFileName, AsBytes(absurd));
        }
        game.Launch();
        EXPECT_TRUE(game.HasLogged("Remote tuning: levelScale came as 1e+308, and plays as 1E+09"));
        // 1e20 is far beyond what an int holds, and ends at the upper limit of 999.
        EXPECT_EQ(LifeMax(), 999);
        // playAtFirstOpen may have led straight into a run. Otherwise the first song is opened
        // here.
        if (!game.IsRunReady()) game.OpenSong(0);
        // Nothing below zero is the base speed, and the largest scale takes the first song at a run's fastest.
        EXPECT_FLOAT_EQ(game.Run().speed, 0.175f);
        game.Play();
        // The rank is read after a relaunch, so it comes from the save and not from memory.
        game.Relaunch();
        EXPECT_EQ(game.Song(0).rank, 3);
        // The name that came is no group, so the player is in one of the real ones.
        EXPECT_THAT(game.Record().ABtesting, testing::AnyOf("A", "B", "C"));
        game.Quit();
    }
}

TEST_F(RemoteTuning, AnArrayAnObjectOrNullIsNamedAsRefusedAndAValueInRangeGoesUntold) {
    ReplaceFile(game.dataFolder.Path() / WebRemoteConfig::localFileName,
                AsBytes(R"({"levelScale": [1.2], "lifeMax": {"most": 30}, "levelCamMax": null, "testingAB": ["B"],
                            "contentUpdateTime": null, "levelSpeed": 0.085, "timeRebornCountDown": "2\u0000\n",
                            "unknown": {"a": [1]}})"));
    game.Launch();
    std::vector<std::string> told;
    for (const std::string& line : game.console) {
        if (line.starts_with("Remote tuning:")) told.push_back(line);
    }
    // The list must match completely, so it also proves that levelSpeed, which is in range, and
    // the unknown key are not mentioned.
    EXPECT_THAT(told, testing::UnorderedElementsAre(
                          R"(Remote tuning: levelScale came as "[1.2]", which is no number, and stays 1)",
                          R"(Remote tuning: lifeMax came as "{\"most\":30}", which is no number, and stays 15)",
                          R"(Remote tuning: levelCamMax came as "null", which is no number, and stays 12)",
                          R"(Remote tuning: testingAB came as "[\"B\"]", a group without songs)",
                          testing::StartsWith(R"(Remote tuning: contentUpdateTime came as "null", which is no date)"),
                          R"(Remote tuning: timeRebornCountDown came as "2\x00\n", which is no number, and stays 5)"));
    EXPECT_EQ(GameState::Config().levelSpeed, 0.085f);
    EXPECT_EQ(GameState::Config().lifeMax, 15);
}

TEST_F(RemoteTuning, ADamagedHugeOrMisplacedFileLeavesTheDefaultsOrAsksTheServer) {
    namespace fs = std::filesystem;
    const std::pair<const char*, std::function<void(const fs::path&)>> damages[] = {
        {"damaged", [](const fs::path& file) { ReplaceFile(file, AsBytes(R"({"lifeMax": "30")")); }},
        // Far more than memory holds; refused before it is read.
        {"huge", [](const fs::path& file) { fs::resize_file(file, std::uint64_t{64} << 30); }},
        {"folder",
         [](const fs::path& file) {
             fs::remove(file);
             fs::create_directory(file);
         }},
    };
    game.StoreProgress();
    const fs::path folder = game.dataFolder.Path();
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        // The player's own file, without an address.
        address.clear();
        // The file is valid before it is damaged, so 15 instead of 30 shows that nothing of it was
        // used.
        ReplaceFile(folder / WebRemoteConfig::localFileName, AsBytes(tuning));
        damage(folder / WebRemoteConfig::localFileName);
        game.Launch();
        EXPECT_EQ(LifeMax(), 15);
        // The damage may have put a folder here, which remove_all takes as well. It has to go
        // before the half of the round that uses a server.
        fs::remove_all(folder / WebRemoteConfig::localFileName);

        // The kept answer of a server, which is asked again.
        address = server.Serve("/tuning", {.body = Body(tuning)});
        game.Launch();
        // Makes sure that there was a good answer to keep, or the damage below would prove
        // nothing.
        ASSERT_EQ(LifeMax(), 30);
        damage(folder / "remote-config.cache");
        // The date has not moved, so an intact kept answer would still give 30, and no answer at
        // all 15. A 20 can come from the server alone.
        server.Serve("/tuning", {.body = Body(R"({"lifeMax": 20})")});
        game.Launch();
        EXPECT_EQ(LifeMax(), 20);
        fs::remove_all(folder / "remote-config.cache");
    }
}

}  // namespace
