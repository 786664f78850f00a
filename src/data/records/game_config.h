// The tuning record: built from these defaults at every launch, then overwritten by remote configuration.
#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/record.h"

// The settings that GameConfig inherits. The members hold the defaults, and Fields pairs each
// stored one with its text key, so a new setting needs an entry in both places.
struct RemoteConfig {
    int lifeMax = 15;
    int lifeBySeconds = 180;
    int lifeEachWatchAds = 15;
    int countDieToShowAds = 1;
    int timePlayToShowAds = 15;
    int timeReduceToShowAds = 15;
    int countRebornToShowAds = 1;
    int starShowAds = 3;
    int playAtFirstOpen = 1;
    int unlockStageTemp = 60;  // minutes
    int starTempCanUnlockNext = 0;
    float timeRebornCountDown = 5;  // seconds
    float hideRebornCountDown = 0;
    float hideNextButton = 1;
    float levelScale = 1;
    // A constant of the type rather than a setting, so it has no entry in Fields; levelSpeed is
    // the value that can change.
    static constexpr float defaultLevelSpeed = 0.12f;
    float levelSpeed = defaultLevelSpeed;
    int levelCamMin = 0;
    int levelCamMax = 12;
    int levelAI = 1;
    std::string contentVerion;
    // A date kept as text. It starts from a default-constructed DateTime, not from
    // DateTime::Now().
    std::string contentUpdateTime = DateTime().ToString();
    std::string testingAB;
    int localPush = 1;
    int unlockPush = 8;
    int unlockDefault = 1;
    // An int rather than a bool, and its key in Fields keeps the leading underscore.
    int _gameVibrate = 1;

    int GameVibrate() const { return _gameVibrate; }
    void SetGameVibrate(int value) { _gameVibrate = value; }

    static constexpr const char* recordName = "RemoteConfig";
    // Hands the visitor a key and a member pointer for each setting. The visitor can be any
    // callable, so one list can serve both reading and writing.
    static void Fields(auto&& field) {
        field("lifeMax", &RemoteConfig::lifeMax);
        field("lifeBySeconds", &RemoteConfig::lifeBySeconds);
        field("lifeEachWatchAds", &RemoteConfig::lifeEachWatchAds);
        field("countDieToShowAds", &RemoteConfig::countDieToShowAds);
        field("timePlayToShowAds", &RemoteConfig::timePlayToShowAds);
        field("timeReduceToShowAds", &RemoteConfig::timeReduceToShowAds);
        field("countRebornToShowAds", &RemoteConfig::countRebornToShowAds);
        field("starShowAds", &RemoteConfig::starShowAds);
        field("playAtFirstOpen", &RemoteConfig::playAtFirstOpen);
        field("unlockStageTemp", &RemoteConfig::unlockStageTemp);
        field("starTempCanUnlockNext", &RemoteConfig::starTempCanUnlockNext);
        field("timeRebornCountDown", &RemoteConfig::timeRebornCountDown);
        field("hideRebornCountDown", &RemoteConfig::hideRebornCountDown);
        field("hideNextButton", &RemoteConfig::hideNextButton);
        field("levelScale", &RemoteConfig::levelScale);
        field("levelSpeed", &RemoteConfig::levelSpeed);
        field("levelCamMin", &RemoteConfig::levelCamMin);
        field("levelCamMax", &RemoteConfig::levelCamMax);
        field("levelAI", &RemoteConfig::levelAI);
        // The string is the key in the record's text. Changing its spelling, even to tidy it,
        // would part the setting from values already saved under the old key.
        field("contentVerion", &RemoteConfig::contentVerion);
        field("contentUpdateTime", &RemoteConfig::contentUpdateTime);
        field("testingAB", &RemoteConfig::testingAB);
        field("localPush", &RemoteConfig::localPush);
        field("unlockPush", &RemoteConfig::unlockPush);
        field("unlockDefault", &RemoteConfig::unlockDefault);
        field("_gameVibrate", &RemoteConfig::_gameVibrate);
    }
};

// PointBonus stores these as plain numbers, so renumbering them would change the meaning of saved
// bands.
enum class BonusType { NORMAL = 1, GREAT = 2, PERFECT = 3 };

// One timing band of a tap.
struct PointBonus {
    // Held as an int, so a record can carry a number that has no enumerator.
    int type = static_cast<int>(BonusType::PERFECT);
    int score = 1;
    // The limit is inclusive: with this default, a tap 0.35 away scores and one 0.4 away gets 0.
    float range = 0.35f;  // world units from the turn point

    static constexpr const char* recordName = "PointBonus";
    static void Fields(auto&& field) {
        field("type", &PointBonus::type);
        field("score", &PointBonus::score);
        field("range", &PointBonus::range);
    }
};

// The full tuning, with the inherited settings and the game's own in one flat record. The lists
// whose entries belong together are matched by position, so they have to be changed together.
struct GameConfig : RemoteConfig {
    std::string appIdAndroid;
    std::string lastCheck = DateTime().ToString();
    int checkPerHour = 12;
    int countDieToRate = 20;
    int starToUnlockNewStage = 2;
    int pointSaveDafault = 30;
    Array<int> pointSave = {0, 30, 60};
    // Must ascend, because GetTimeLevelPerStarPoint takes the first mark above the progress.
    Array<int> pointStar = {30, 60, 100};  // percent of the song
    Array<int> coinOnStar = {10, 30, 50};
    Array<int> cameraBehaviour = {0, 1, 2};
    float minPlayerSpeed = 0.1f;
    // Matched by position with pointStar: at 45 percent the first mark above is 60, the second, so
    // the second value here, 85, applies. Entries beyond the shorter of the two lists are ignored.
    Array<int> minTimePerNoteLevel = {50, 85, 100};
    // Order matters, because GetBonusByRange searches from the back: list the widest band first.
    // With ranges 0.35 and then 0.1, a tap 0.05 away gets the second band's score and a tap 0.2
    // away the first's. The other way round, the wide band would take both. An empty list scores 0
    // for every tap.
    Array<PointBonus> pointBonus = {PointBonus()};
    int mapOffsetAppear = 15;
    int correctRoadRate = 20;
    Array<int> smallRoadRatePerStar = {10, 6, 3};
    float minDistanceForSmallRoad = 3;
    Array<int> jumpRatePerStar = {1, 1, 1};
    std::vector<std::string> admin;

    static constexpr const char* recordName = "GameConfig";
    static void Fields(auto&& field) {
        // Lists the inherited settings first. Without this call the visitor would see none of
        // them, and they would drop out of the record.
        RemoteConfig::Fields(field);
        field("appIdAndroid", &GameConfig::appIdAndroid);
        field("lastCheck", &GameConfig::lastCheck);
        field("checkPerHour", &GameConfig::checkPerHour);
        field("countDieToRate", &GameConfig::countDieToRate);
        field("starToUnlockNewStage", &GameConfig::starToUnlockNewStage);
        field("pointSaveDafault", &GameConfig::pointSaveDafault);
        field("pointSave", &GameConfig::pointSave);
        field("pointStar", &GameConfig::pointStar);
        field("coinOnStar", &GameConfig::coinOnStar);
        field("cameraBehaviour", &GameConfig::cameraBehaviour);
        field("minPlayerSpeed", &GameConfig::minPlayerSpeed);
        field("minTimePerNoteLevel", &GameConfig::minTimePerNoteLevel);
        field("pointBonus", &GameConfig::pointBonus);
        field("mapOffsetAppear", &GameConfig::mapOffsetAppear);
        field("correctRoadRate", &GameConfig::correctRoadRate);
        field("smallRoadRatePerStar", &GameConfig::smallRoadRatePerStar);
        field("minDistanceForSmallRoad", &GameConfig::minDistanceForSmallRoad);
        field("jumpRatePerStar", &GameConfig::jumpRatePerStar);
        // The visitor gets a list by the same kind of call as a number, so telling the types apart
        // is its own work.
        field("admin", &GameConfig::admin);
    }
};
