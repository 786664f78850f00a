#include "flow/app/remote_config.h"

#include "base/number_format.h"
#include "base/text.h"
#include "data/debug_mode.h"
#include "data/time_utils.h"
#include "flow/game_ui_manager.h"
#include "flow/notices.h"
#include "flow/texts.h"
#include "services/analytics/analytics_helper.h"
#include "services/analytics/firebase_helper.h"
#include "services/device/connection_helper.h"
#include "services/device/vibration_manager.h"
#include "ui/root/ui_manager.h"

namespace {

constexpr float timeOutSeconds = 5;
constexpr int cacheHours = 12;

struct Fetch {
    DateTime heldContentTime;
    bool needsContentCheck = false;
};

// A switch that is stored as a float and exchanged as a whole number.
struct Switch {
    float& value;
};

// Every remote key but "testingAB", which goes to the player's record.
void ForEachTuningKey(GameConfig& config, auto&& visit) {
    visit("countDieToShowAds", config.countDieToShowAds);
    visit("timePlayToShowAds", config.timePlayToShowAds);
    visit("timeReduceToShowAds", config.timeReduceToShowAds);
    visit("countRebornToShowAds", config.countRebornToShowAds);
    visit("levelScale", config.levelScale);
    visit("levelSpeed", config.levelSpeed);
    visit("levelCamMin", config.levelCamMin);
    visit("levelCamMax", config.levelCamMax);
    visit("levelAI", config.levelAI);
    visit("starTempCanUnlockNext", config.starTempCanUnlockNext);
    visit("playAtFirstOpen", config.playAtFirstOpen);
    visit("lifeBySeconds", config.lifeBySeconds);
    visit("lifeEachWatchAds", config.lifeEachWatchAds);
    visit("lifeMax", config.lifeMax);
    visit("starShowAds", config.starShowAds);
    visit("timeRebornCountDown", config.timeRebornCountDown);
    visit("hideRebornCountDown", Switch{config.hideRebornCountDown});
    visit("hideNextButton", Switch{config.hideNextButton});
    visit("contentUpdateTime", config.contentUpdateTime);
    visit("localPush", config.localPush);
    visit("unlockPush", config.unlockPush);
    visit("unlockDefault", config.unlockDefault);
    visit("gameVibrate", config._gameVibrate);
}

struct WriteDefault {
    void operator()(const char* key, const std::string& value) const {
        FirebaseHelper::DefaultRemoteConfig()[key] = value;
    }
    void operator()(const char* key, int value) const { (*this)(key, ToText(value)); }
    void operator()(const char* key, float value) const { (*this)(key, ToText(value)); }
    void operator()(const char* key, Switch setting) const { (*this)(key, setting.value); }
};

struct ReadRemote {
    void operator()(const char* key, std::string& value) const { value = FirebaseHelper::RemoteGetValueString(key); }
    void operator()(const char* key, int& value) const { value = FirebaseHelper::RemoteGetValueInt(key); }
    void operator()(const char* key, float& value) const { value = FirebaseHelper::RemoteGetValueFloat(key); }
    void operator()(const char* key, Switch setting) const {
        setting.value = static_cast<float>(FirebaseHelper::RemoteGetValueInt(key));
    }
};

DateTime ContentTime(const GameConfig& config) {
    const auto time = DateTime::TryParse(config.contentUpdateTime);
    if (!time) Console::Log("GameUIManager -> time cannot parse");
    return time.value_or(DateTime());
}

bool IsFetchDue(const GameConfig& config) {
    const auto lastCheck = DateTime::TryParse(config.lastCheck);
    return lastCheck && lastCheck->AddHours(config.checkPerHour) < DateTime::Now();
}

void ApplyRemoteValues(Fetch& fetch) {
    GameConfig& config = GameState::Config();
    const std::string group = FirebaseHelper::RemoteGetValueString("testingAB");
    if (!group.empty()) GameState::Player().ABtesting = group;
    GameUIManager::CreateTestingAB();

    ForEachTuningKey(config, ReadRemote());
    if (fetch.heldContentTime < ContentTime(config)) fetch.needsContentCheck = true;
    config.lastCheck = DateTime::Now().ToString();
    Console::Log("GetRemoteConfig " + SecondsSinceLaunch() + "\n" + GameUIManager::Current().logMes);
}

void OnFetchResult(Fetch& fetch, FirebaseStatus status) {
    if (status == FirebaseStatus::UnkownError) fetch.needsContentCheck = true;
    if (status == FirebaseStatus::Completed) ApplyRemoteValues(fetch);
    AnalyticsHelper::LogEvent("RemoteConfig_" + NameOf(status));
    if (status != FirebaseStatus::Completed) return;

    AnalyticsHelper::Timer(GameState::Get().isFirstOpen ? "FirstOpen_RemoteConfig" : "Comeback_RemoteConfig",
                           TimeUtils::TimeSpan().TotalSeconds(), ToLower(ConnectionHelper::NetworkType()));
    const bool isCapableDevice = UIManager::QualityCheck() >= static_cast<int>(UIManager::Quality::High);
    if (!VibrationManager::IsStored() && isCapableDevice) VibrationManager::SetIsOn(GameState::Config().GameVibrate());
}

}  // namespace

void ForgetLastFetch(GameConfig& config) {
    config.lastCheck = DateTime().ToString();
    config.contentUpdateTime = DateTime().ToString();
}

Task CheckFirebase(GameUIManager& manager) {
    GameConfig& config = GameState::Config();
    if (DebugMode::IsOn()) ForgetLastFetch(config);
    manager.isNeedCheckGameConfig = IsFetchDue(config);
    FirebaseHelper::DefaultRemoteConfig() = {{"testingAB", config.testingAB}};
    ForEachTuningKey(config, WriteDefault());

    auto check = FirebaseHelper::DoCheckStatus({}, true, timeOutSeconds);
    co_await check;
    if (!ConnectionHelper::IsConnected()) {
        Console::Error("No internet");
        co_return;
    }
    if (!manager.isNeedCheckGameConfig) {
        Console::Warning("NOT Need check gameConfig!");
        co_return;
    }

    // Shared with the handler, which a late answer can reach after this task has ended.
    const auto fetch = std::make_shared<Fetch>(Fetch{ContentTime(config)});
    ShowLoadingNotice("CheckingGameConfig");
    const auto onResult = [fetch](FirebaseStatus status) { OnFetchResult(*fetch, status); };
    auto request = FirebaseHelper::DoFetchRemoteData(onResult, cacheHours, timeOutSeconds);
    co_await request;
    co_await Seconds(0.25f);

    if (fetch->needsContentCheck) {
        GameUIManager::LoadContentOffline();
        TimeUtils::LogTime(false, "GetGameContents");
    } else {
        Console::Warning("NOT Need check gameContent");
    }
}
