// What start-up makes of the remote configuration's answers.
#include "journeys/journey.h"
#include "services/device/vibration_manager.h"

namespace {

using testing::IsEmpty;

using RemoteConfigJourney = Journey;

// The table ties each key to its field by a pointer to member, so one loop can send the values and
// another can check them. The first seven values, 20 to 26, all differ, so two of those fields
// that were swapped would both show up.
TEST_F(RemoteConfigJourney, EveryKeyReachesItsOwnField) {
    // Each within its range, and other than the game's own.
    const std::tuple<const char*, int RemoteConfig::*, int> wholeNumbers[] = {
        {"countDieToShowAds", &RemoteConfig::countDieToShowAds, 20},
        {"timePlayToShowAds", &RemoteConfig::timePlayToShowAds, 21},
        {"timeReduceToShowAds", &RemoteConfig::timeReduceToShowAds, 22},
        {"countRebornToShowAds", &RemoteConfig::countRebornToShowAds, 23},
        {"lifeMax", &RemoteConfig::lifeMax, 24},
        {"lifeBySeconds", &RemoteConfig::lifeBySeconds, 25},
        {"lifeEachWatchAds", &RemoteConfig::lifeEachWatchAds, 26},
        {"starShowAds", &RemoteConfig::starShowAds, 2},
        {"playAtFirstOpen", &RemoteConfig::playAtFirstOpen, 0},
        {"levelCamMin", &RemoteConfig::levelCamMin, 3},
        {"levelCamMax", &RemoteConfig::levelCamMax, 20},
        {"levelAI", &RemoteConfig::levelAI, 0},
        {"starTempCanUnlockNext", &RemoteConfig::starTempCanUnlockNext, 1},
        {"localPush", &RemoteConfig::localPush, 0},
        {"unlockPush", &RemoteConfig::unlockPush, 27},
        {"unlockDefault", &RemoteConfig::unlockDefault, 4},
        {"gameVibrate", &RemoteConfig::_gameVibrate, 0}};
    // The answers have to be in place before the launch, as start-up is what fetches them.
    RemoteValues& values = game.services.remoteConfig.values;
    for (const auto& [key, field, value] : wholeNumbers) values.emplace(key, std::to_string(value));
    // These five are conversions and not plain whole numbers: a fraction for a fractional field, a
    // fraction for a whole one, a zero, a word, and a number below zero.
    values.insert({{"timeRebornCountDown", "2.5"},
                   {"hideRebornCountDown", "1.9"},
                   {"hideNextButton", "0"},
                   {"levelScale", "fast"},
                   {"levelSpeed", "-1"}});
    game.Launch();

    const GameConfig& config = GameState::Config();
    for (const auto& [key, field, value] : wholeNumbers) EXPECT_EQ(config.*field, value) << key;
    EXPECT_EQ(config.timeRebornCountDown, 2.5f);
    // A fraction sent to a whole-number field is cut off, not rounded: "1.9" gives 1.
    EXPECT_EQ(config.hideRebornCountDown, 1);
    EXPECT_EQ(config.hideNextButton, 0);
    // No number at all keeps the game's own; none below zero is what start-up has always made of it.
    EXPECT_EQ(config.levelScale, 1);
    EXPECT_EQ(config.levelSpeed, 0.12f);
    // One launch reports each of these events once, so a start-up that handled the answers twice
    // would fail here.
    EXPECT_EQ(game.services.analytics.Named("remoteconfig_completed").size(), 1);
    EXPECT_EQ(game.services.analytics.Named("timer").size(), 1);
}

// Twenty cases run one after the other: sixteen that give all keys the same extreme text, three
// that vary the scale, and one that pushes several keys to opposite ends together.
TEST_F(RemoteConfigJourney, WithEveryKeyAtAnExtremeTheFirstSongPlaysAtAPlayableSpeedAndItsStarsAreKept) {
    const char* keys[] = {"testingAB",
                          "countDieToShowAds",
                          "timePlayToShowAds",
                          "timeReduceToShowAds",
                          "countRebornToShowAds",
                          "hideRebornCountDown",
                          "hideNextButton",
                          "lifeMax",
                          "lifeBySeconds",
                          "lifeEachWatchAds",
                          "levelScale",
                          "levelSpeed",
                          "starShowAds",
                          "playAtFirstOpen",
                          "levelCamMin",
                          "levelCamMax",
                          "levelAI",
                          "timeRebornCountDown",
                          "starTempCanUnlockNext",
                          "contentUpdateTime",
                          "localPush",
                          "unlockPush",
                          "unlockDefault",
                          "gameVibrate"};
    std::vector<RemoteValues> cases;
    // Beside infinities and texts that are no number, these sit just past or at the edge of
    // integer types: 2147483648 is one more than a signed 32-bit integer holds,
    // 9223372036854775807 is the largest signed 64-bit one, and 1.8446744073709552e+19 is 2 to the
    // power of 64.
    for (const char* extreme : {"nan", "inf", "-inf", "1e+308", "-1e+308", "-1", "0", "1.2", "1e9", "2147483648",
                                "9223372036854775807", "1.8446744073709552e+19", "text", "[1]", "null", ""}) {
        RemoteValues& values = cases.emplace_back();
        for (const char* key : keys) values[key] = extreme;
    }
    // The two ends of each range at once, the camera's upside down.
    for (const char* scale : {"1.2", "3", "1e9"}) cases.push_back({{"levelAI", "0"}, {"levelScale", scale}});
    // The camera levels are the two ends of a 32-bit integer in reverse order, so a plain
    // subtraction of one from the other would overflow.
    cases.push_back({{"levelAI", "0"},
                     {"levelScale", "1000000000"},
                     {"levelSpeed", "1e9"},
                     {"levelCamMin", "2147483647"},
                     {"levelCamMax", "-2147483648"},
                     {"unlockDefault", "0"}});

    for (const RemoteValues& values : cases) {
        // 24 is the number of keys above. A smaller case mixes several values, so the first of
        // them names it only in part.
        SCOPED_TRACE(values.begin()->second + (values.size() < 24 ? " and others" : ""));
        // An empty data folder makes each case a first open, with no stars left from the case
        // before that could satisfy the rank check.
        for (const auto& entry : std::filesystem::directory_iterator(game.dataFolder.Path())) {
            std::filesystem::remove_all(entry);
        }
        game.services.remoteConfig.values = values;
        game.Launch();
        // Whether the launch leads straight into a run depends on `playAtFirstOpen`, which differs
        // from case to case. Otherwise the song is opened from the list.
        if (!game.IsRunReady()) game.OpenSong(0);
        // The bounds hold whatever was sent. A speed that is not a number fails too, since it
        // compares false with both.
        EXPECT_THAT(game.Run().speed, testing::AllOf(testing::Ge(0.085f), testing::Le(0.175f)));
        game.Play();
        game.Relaunch();
        EXPECT_EQ(game.Song(0).rank, 3);
        // The game ends before the next round empties the folder under it.
        game.Quit();
    }
}

TEST_F(RemoteConfigJourney, ARemoteGroupReplacesThePlayersAndAnEmptyOneKeepsIt) {
    game.StoreProgress([](UserData& record) { record.ABtesting = "A"; });
    // The order matters, as the record carries over between rounds: the empty answer must meet the
    // stored "A" before "B" replaces it.
    for (const auto& [remote, group] : {std::pair{"", "A"}, {"B", "B"}}) {
        game.services.remoteConfig.values = {{"testingAB", remote}};
        game.Launch();
        EXPECT_EQ(game.Record().ABtesting, group);
    }
}

TEST_F(RemoteConfigJourney, NewerContentOrAnUnknownErrorMergesThePackagedCatalogue) {
    using Outcome = FetchResult::Outcome;
    // Outcome, content time, and whether a merge is expected. A time that is no date prevents the
    // merge, a faulted fetch does so even with a date that would otherwise lead to one, and an
    // error merges with no time at all.
    const std::tuple<Outcome, const char*, bool> cases[] = {{Outcome::Success, "2026-01-01T00:00:00", true},
                                                            {Outcome::Success, "soon", false},
                                                            {Outcome::Faulted, "2026-01-01T00:00:00", false},
                                                            {Outcome::Error, "", true}};
    game.StoreProgress();
    for (const auto& [outcome, contentTime, merges] : cases) {
        game.services.remoteConfig.outcome = outcome;
        game.services.remoteConfig.values = {{"contentUpdateTime", contentTime}};
        // Without this the line logged by an earlier launch would answer for the present one.
        game.console.clear();
        game.Launch();
        EXPECT_EQ(game.HasLogged("NOT Need check gameContent"), !merges) << contentTime;
    }
}

TEST_F(RemoteConfigJourney, OfflineTheGameStartsWithItsOwnTuning) {
    game.network = Reachability::NotReachable;
    // Had this answer been used, the launch would end on the song list. A run that is ready shows
    // that the game's own value held.
    game.services.remoteConfig.values = {{"playAtFirstOpen", "0"}};
    game.Launch();
    EXPECT_TRUE(game.IsRunReady());
    EXPECT_THAT(game.services.remoteConfig.fetches, IsEmpty());
}

TEST_F(RemoteConfigJourney, SetsTheHapticsOnlyOfACapableDeviceWhosePlayerHasNotChosen) {
    // With `playAtFirstOpen` at 0 the launch ends on the song list, where the settings can be
    // reached.
    game.services.remoteConfig.values = {{"gameVibrate", "0"}, {"playAtFirstOpen", "0"}};
    game.device.systemMemoryMegabytes = 256;
    game.Launch();
    EXPECT_FALSE(VibrationManager::IsStored());

    // The same answer now switches the haptics off, as memory is the one thing that has changed
    // since the first launch.
    game.device.systemMemoryMegabytes = 8192;
    game.Relaunch();
    EXPECT_EQ(VibrationManager::IsOn(), 0);

    game.WaitFor("SettingsButton").Click();
    game.WaitFor("VibrationSwitch").Click();
    // The remote answer is still 0, but the switch has been used since, and the player's choice
    // wins.
    game.Relaunch();
    EXPECT_EQ(VibrationManager::IsOn(), 1);
}

}  // namespace
