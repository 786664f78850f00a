// What start-up makes of the remote configuration's answers.
#include "journeys/journey.h"
#include "services/device/vibration_manager.h"

namespace {

using testing::IsEmpty;

using RemoteConfigJourney = Journey;

TEST_F(RemoteConfigJourney, EveryKeyReachesItsOwnField) {
    const std::pair<const char*, int RemoteConfig::*> wholeNumbers[] = {
        {"countDieToShowAds", &RemoteConfig::countDieToShowAds},
        {"timePlayToShowAds", &RemoteConfig::timePlayToShowAds},
        {"timeReduceToShowAds", &RemoteConfig::timeReduceToShowAds},
        {"countRebornToShowAds", &RemoteConfig::countRebornToShowAds},
        {"lifeMax", &RemoteConfig::lifeMax},
        {"lifeBySeconds", &RemoteConfig::lifeBySeconds},
        {"lifeEachWatchAds", &RemoteConfig::lifeEachWatchAds},
        {"starShowAds", &RemoteConfig::starShowAds},
        {"playAtFirstOpen", &RemoteConfig::playAtFirstOpen},
        {"levelCamMin", &RemoteConfig::levelCamMin},
        {"levelCamMax", &RemoteConfig::levelCamMax},
        {"levelAI", &RemoteConfig::levelAI},
        {"starTempCanUnlockNext", &RemoteConfig::starTempCanUnlockNext},
        {"localPush", &RemoteConfig::localPush},
        {"unlockPush", &RemoteConfig::unlockPush},
        {"unlockDefault", &RemoteConfig::unlockDefault},
        {"gameVibrate", &RemoteConfig::_gameVibrate}};
    RemoteValues& values = game.services.remoteConfig.values;
    for (const auto& [key, field] : wholeNumbers) values.emplace(key, std::to_string(20 + values.size()));
    values.insert({{"timeRebornCountDown", "2.5"},
                   {"hideRebornCountDown", "1.9"},
                   {"hideNextButton", "0"},
                   {"levelScale", "fast"},
                   {"levelSpeed", "-1"}});
    game.Launch();

    const GameConfig& config = GameState::Config();
    for (const auto& [key, field] : wholeNumbers) EXPECT_EQ(std::to_string(config.*field), values[key]) << key;
    EXPECT_EQ(config.timeRebornCountDown, 2.5f);
    EXPECT_EQ(config.hideRebornCountDown, 1);
    EXPECT_EQ(config.hideNextButton, 0);
    EXPECT_EQ(config.levelScale, 0.95f);
    EXPECT_EQ(config.levelSpeed, 0.12f);
    EXPECT_EQ(game.services.analytics.Named("remoteconfig_completed").size(), 1);
    EXPECT_EQ(game.services.analytics.Named("timer").size(), 1);
}

TEST_F(RemoteConfigJourney, ARemoteGroupReplacesThePlayersAndAnEmptyOneKeepsIt) {
    game.StoreProgress([](UserData& record) { record.ABtesting = "A"; });
    for (const auto& [remote, group] : {std::pair{"", "A"}, {"B", "B"}}) {
        game.services.remoteConfig.values = {{"testingAB", remote}};
        game.Launch();
        EXPECT_EQ(game.Record().ABtesting, group);
    }
}

TEST_F(RemoteConfigJourney, NewerContentOrAnUnknownErrorMergesThePackagedCatalogue) {
    using Outcome = FetchResult::Outcome;
    const std::tuple<Outcome, const char*, bool> cases[] = {{Outcome::Success, "2026-01-01T00:00:00", true},
                                                            {Outcome::Success, "soon", false},
                                                            {Outcome::Faulted, "2026-01-01T00:00:00", false},
                                                            {Outcome::Error, "", true}};
    game.StoreProgress();
    for (const auto& [outcome, contentTime, merges] : cases) {
        game.services.remoteConfig.outcome = outcome;
        game.services.remoteConfig.values = {{"contentUpdateTime", contentTime}};
        game.console.clear();
        game.Launch();
        EXPECT_EQ(game.HasLogged("NOT Need check gameContent"), !merges) << contentTime;
    }
}

TEST_F(RemoteConfigJourney, OfflineTheGameStartsWithItsOwnTuning) {
    game.network = Reachability::NotReachable;
    game.services.remoteConfig.values = {{"playAtFirstOpen", "0"}};
    game.Launch();
    EXPECT_TRUE(game.IsRunReady());
    EXPECT_THAT(game.services.remoteConfig.fetches, IsEmpty());
}

TEST_F(RemoteConfigJourney, SetsTheHapticsOnlyOfACapableDeviceWhosePlayerHasNotChosen) {
    game.services.remoteConfig.values = {{"gameVibrate", "0"}, {"playAtFirstOpen", "0"}};
    game.device.systemMemoryMegabytes = 256;
    game.Launch();
    EXPECT_FALSE(VibrationManager::IsStored());

    game.device.systemMemoryMegabytes = 8192;
    game.Relaunch();
    EXPECT_EQ(VibrationManager::IsOn(), 0);

    game.WaitFor("SettingsButton").Click();
    game.WaitFor("VibrationSwitch").Click();
    game.Relaunch();
    EXPECT_EQ(VibrationManager::IsOn(), 1);
}

}  // namespace
