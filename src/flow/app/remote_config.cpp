/*
 * Fetches the tuning values when the saved interval has run out, and finds out whether the song
 * content must be loaded again. CheckFirebase hands the service the present values as defaults,
 * waits for its status, then sends the request. The answer arrives in OnFetchResult, which writes
 * a completed one into the game's config and leaves its verdict on the content in a shared Fetch.
 * The task reads that verdict after its waits. The time of the last check moves only on a
 * completed fetch, so a failed one stays due.
 */
#include "flow/app/remote_config.h"

#include "base/number_format.h"
#include "base/text.h"
#include "data/debug_mode.h"
#include "data/time_utils.h"
#include "flow/app/remote_tuning.h"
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

// The held time is copied before the request, because ReadRemoteTuning overwrites
// contentUpdateTime and the new time would otherwise be compared with itself.
struct Fetch {
    DateTime heldContentTime;
    bool needsContentCheck = false;
};

// A time that does not parse becomes the default DateTime, which lies before any real content
// date.
DateTime ContentTime(const GameConfig& config) {
    const auto time = DateTime::TryParse(config.contentUpdateTime);
    if (!time) Console::Log("GameUIManager -> time cannot parse");
    return time.value_or(DateTime());
}

// With checkPerHour at 12, a check made at 08:00 is due again after 20:00. A lastCheck that does
// not parse counts as not due, so whatever resets it must write a valid date, as ForgetLastFetch
// does.
bool IsFetchDue(const GameConfig& config) {
    const auto lastCheck = DateTime::TryParse(config.lastCheck);
    return lastCheck && lastCheck->AddHours(config.checkPerHour) < DateTime::Now();
}

// An unknown or empty group leaves the player's own in place. CreateTestingAB then draws one only
// if there is none.
void ApplyGroup(const std::string& group) {
    if (IsKnownGroup(group)) {
        GameState::Player().ABtesting = group;
    } else if (!group.empty()) {
        Console::Warning("Remote tuning: testingAB came as \"" + ShownAsCame(group) + "\", a group without songs");
    }
    GameUIManager::CreateTestingAB();
}

void ApplyRemoteValues(Fetch& fetch) {
    GameConfig& config = GameState::Config();
    ApplyGroup(FirebaseHelper::RemoteGetValueString("testingAB"));
    ReadRemoteTuning(config, FirebaseHelper::RemoteGetValueString);
    // Must follow ReadRemoteTuning, which has just put the new time in config. Held 1 May against
    // 3 May asks for the content; equal times do not.
    if (fetch.heldContentTime < ContentTime(config)) fetch.needsContentCheck = true;
    config.lastCheck = DateTime::Now().ToString();
    Console::Log("GetRemoteConfig " + SecondsSinceLaunch() + "\n" + GameUIManager::Current().logMes);
}

void OnFetchResult(Fetch& fetch, FirebaseStatus status) {
    // An unknown error brings no values but still has the content loaded.
    if (status == FirebaseStatus::UnkownError) fetch.needsContentCheck = true;
    if (status == FirebaseStatus::Completed) ApplyRemoteValues(fetch);
    AnalyticsHelper::LogEvent("RemoteConfig_" + NameOf(status));
    if (status != FirebaseStatus::Completed) return;

    AnalyticsHelper::Timer(GameState::Get().isFirstOpen ? "FirstOpen_RemoteConfig" : "Comeback_RemoteConfig",
                           TimeUtils::TimeSpan().TotalSeconds(), ToLower(ConnectionHelper::NetworkType()));
    const bool isCapableDevice = UIManager::QualityCheck() >= static_cast<int>(UIManager::Quality::High);
    // The remote setting applies only while the player has no stored choice, and is read after the
    // fetched values are in.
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
    // Replaces what LoadRecord set. An update is still honoured, since DetectFirstOpenOrUpdate has
    // called ForgetLastFetch by then.
    manager.isNeedCheckGameConfig = IsFetchDue(config);
    // The defaults are the values now held, so a key without a remote value can read back as what
    // the game already has.
    FirebaseHelper::DefaultRemoteConfig() = {{"testingAB", config.testingAB}};
    WriteTuningDefaults(config, FirebaseHelper::DefaultRemoteConfig());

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
