// From the splash panel to the first screen, and the reset that goes back there.
#include "data/debug_mode.h"
#include "data/time_utils.h"
#include "engine/controls/button.h"
#include "engine/controls/text.h"
#include "engine/io/preferences.h"
#include "engine/random.h"
#include "flow/app/remote_config.h"
#include "flow/game_ui_manager.h"
#include "flow/gift/gift_helper.h"
#include "flow/notices.h"
#include "flow/popups/popup_mes_box.h"
#include "flow/progress/life_countdown_helper.h"
#include "flow/progress/unlock_rules.h"
#include "flow/selection/character_list_view.h"
#include "flow/selection/map_list_view.h"
#include "flow/song_list/stage_list_view.h"
#include "flow/texts.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_helper.h"
#include "services/analytics/firebase_helper.h"
#include "services/device/connection_helper.h"
#include "services/device/vibration_manager.h"
#include "services/notifications/notifi_manager.h"
#include "services/sharing/game_helper.h"
#include "ui/localization/localization_helper.h"
#include "ui/messages/ui_toast.h"
#include "ui/root/ui_manager.h"

namespace {

using State = UIAnimation::State;

constexpr float breath = 0.25f;
// A saved catalogue with fewer entries than this is filled from the packaged one.
constexpr std::size_t smallestCatalogue = 10;

// True after an update of the app.
bool DetectFirstOpenOrUpdate() {
    GameState& state = GameState::Get();
    const int appBuild = Ref(GameHelper::instance())->buildVersion;
    state.buildVersion = Preferences::GetInt("BuildVersion");
    state.installVersion = Preferences::GetInt("InstallVersion");
    // Both stored numbers must be 0, so a written install version is enough to rule out a first
    // opening.
    state.isFirstOpen = state.buildVersion == 0 && state.installVersion == 0;

    const bool isUpdate = !state.isFirstOpen && state.buildVersion < appBuild;
    if (state.isFirstOpen) {
        state.userData.firstTimeOpen = DateTime::Now().Ticks();
        state.installVersion = appBuild;
        Preferences::SetInt("InstallVersion", appBuild);
    } else if (isUpdate) {
        // levelAI goes back to 1 here, and forgetting the last fetch lets CheckFirebase, later in
        // start-up, bring newer tuning.
        state.gameConfig.levelAI = 1;
        ForgetLastFetch(state.gameConfig);
        state.buildVersion = appBuild;
        Preferences::SetInt("BuildVersion", appBuild);
    }
    Preferences::Save();
    return isUpdate;
}

// Covers values that did not come through ReadRemoteTuning, such as those of a saved record when
// no fetch was made. A levelScale of 0 would multiply a song's jumps away; it becomes 0.95, the
// same fallback the remote reading uses.
void RepairTuning(GameConfig& config) {
    if (config.levelScale <= 0) config.levelScale = 0.95f;
    if (config.levelSpeed <= 0) config.levelSpeed = RemoteConfig::defaultLevelSpeed;
}

void StartServices() {
    // Dereferenced unchecked: DoLoadGameData waits for the instance just before it calls this.
    LifeCountdownHelper::instance()->Check(true);
    AdsManager::Init();
    FirebaseHelper::SetUserId();
    VibrationManager::CheckIsOn();
}

void Greet() {
    const bool isFirstOpen = GameState::Get().isFirstOpen;
    // Runs after the remote check, so a first player starts with the fetched lifeMax if one came.
    if (isFirstOpen) GameState::Player().currentLife = GameState::Config().lifeMax;
    UIToast::ShowNotice(Localized(isFirstOpen ? "HaveAGoodDay" : "WelcomeBack"), 3);
    AnalyticsHelper::LogUser(isFirstOpen ? "FirstOpen" : "Comeback");
}

}  // namespace

// An earlier start-up still under way is stopped first, so that two never fill the record side by
// side.
void GameUIManager::LoadGameData() {
    startUp.Stop();
    startUp = StartTask(DoLoadGameData());
}

// Each stage feeds the next: localization and sounds, the record, the remote check, the catalogue
// and its lists, the services, and last the views that show them. The splash stays up throughout,
// and OpenFirstScreen takes it down.
Task GameUIManager::DoLoadGameData() {
    co_await Seconds(breath);
    ShowLoadingNotice();
    logMes.clear();
    auto splash = ShowSplash();
    co_await splash;
    while (!LocalizationHelper::instance() || !LocalizationHelper::isLoaded()) co_await NextFrame;
    while (!UIManager::instance()) co_await NextFrame;
    UIManager::LoadAllSounds("Sounds");

    // Must precede CheckFirebase: it detects an update, which makes the fetch due, and loads the
    // player's group, which the fetch may replace.
    LoadRecord();
    auto notifications = NotifiManager::DOInit();
    co_await notifications;
    co_await Seconds(breath);

    TimeUtils::LogTime(false, "CheckFirebase");
    auto remoteConfig = CheckFirebase(*this);
    co_await remoteConfig;
    DebugMode::Log("CheckFirebase " + SecondsSinceLaunch());
    logMes = GameState::Get().isFirstOpen ? "FirstOpen" : "Comeback";
    // The remote check draws a group only when a fetch completes. Offline, or when none is due, a
    // new player gets one here, before the button shows it.
    CreateTestingAB();
    BindButtonAB();

    // A record with 4 tracks is filled, one with 10 is left as it is.
    if (UserData().tracks.size() < smallestCatalogue) LoadContentOffline();
    RepairTuning(GameConfig());
    UpdateTrackList();
    co_await Seconds(breath);
    UpdateStageList();
    GameState::Get().easyMode = true;
    LocalizationHelper::UpdateView();

    while (!LifeCountdownHelper::instance()) co_await NextFrame;
    StartServices();
    Greet();
    TimeUtils::LogTime(false, "LoadGameDataDone");
    logMes += "\nInternet: " + ConnectionHelper::NetworkType() + "\nLoadGameData: " + SecondsSinceLaunch();

    popupCharacter->FillData();
    popupMap->FillData();
    ReloadStageListView();
    OpenFirstScreen();
}

// Ends only when the panel has fully arrived, so whoever awaits it can change things behind a
// covered screen.
Task GameUIManager::ShowSplash() {
    splashCanvas->Show();
    while (splashCanvas->state != State::IsShow) co_await NextFrame;
}

void GameUIManager::LoadRecord() {
    ::UserData& player = UserData();
    // The saved record is read only when the one in memory has no songs. A restart that kept its
    // record goes on with the copy in memory.
    if (player.stages.empty()) player = LoadUserData();
    isRecordLoaded = true;
    // No lives and at most one counted opening means a new record, which gets full lives. With
    // totalOpen at 5, 0 means the lives were spent, and it stays.
    if (player.currentLife == 0 && player.totalOpen <= 1) player.currentLife = LifeCountdownHelper::fullLives;
    // Left at 0, the maximum would drag the minimum down with it: KeepCameraRangeInOrder lowers a
    // levelCamMin above levelCamMax to that value.
    if (player.gameConfig.levelCamMax == 0) player.gameConfig.levelCamMax = 24;
    if (DetectFirstOpenOrUpdate()) isNeedCheckGameConfig = true;
}

void GameUIManager::OpenFirstScreen() {
    TimeUtils::LogTime(false, "StageListViewFillData");
    // With no open song both stage and track are null, and the track check below then leads to the
    // list.
    CurStage() = FirstOpenSong(UserData());
    CurTrack() = CurStage() ? FindTrack(UserData(), CurStage()->id) : nullptr;

    const auto showSongList = [this] {
        splashCanvas->Hide();
        UIToast::ReleaseOverlay();
        ShowStageList();
    };
    // A player whose files were damaged reads what became of them before anything else.
    const bool isTellingOfDamage = TellOfDamagedFiles();
    // The first song starts by itself only on a first opening with playAtFirstOpen at 1, a track
    // to play and no damage to tell of. Any other case shows the list.
    if (!isTellingOfDamage && GameState::Get().isFirstOpen && GameConfig().playAtFirstOpen == 1 && CurTrack()) {
        StartTask(DoPrepairDataToPlay([this, showSongList](bool isReady) {
            // Either outcome takes the splash down: a loaded song once loading is done, a failed
            // preparation by way of the song list.
            isReady ? OnLoadGameDone([this] { splashCanvas->Hide(); }) : showSongList();
        }));
    } else {
        showSongList();
    }
    logMes += "\nShowMainDone: " + SecondsSinceLaunch() + "\n------------------------";
    DebugMode::Log("Group " + UserData().ABtesting + " - " + logMes);
}

void GameUIManager::CreateTestingAB() {
    std::string& group = UserData().ABtesting;
    // A group already set is kept, so repeated calls change nothing. The upper bound of 3 has to
    // be exclusive: indices 0 to 2 are the letters, and 3 is the literal's closing zero.
    if (group.empty()) group.assign(1, "ABC"[Random::Int(0, 3)]);
}

void GameUIManager::BindButtonAB() {
    if (!buttonAB || !buttonABContent) return;
    // Start-up runs again after a reset. Without the clearing, a second handler would make one
    // press switch twice, from A to C.
    buttonAB->onClick.Clear();
    buttonAB->onClick.Subscribe(*this, [this] { SwitchUserAB(); });
    buttonABContent->text = UserData().ABtesting;
}

void GameUIManager::SwitchUserAB() {
    if (!DebugMode::IsOn() || !buttonAB || !buttonABContent) return;
    std::string& group = UserData().ABtesting;
    // Goes round A, B, C and back to A, and any other text also leads to A. Only the group and its
    // label change here; the song lists are not rebuilt.
    group = group == "A" ? "B" : group == "B" ? "C" : "A";
    DebugMode::Log(group + " testing mode...!");
    buttonABContent->text = group;
}

void GameUIManager::ResetGameData(bool resetPlayerData) {
    // The checks sit inside the callback because the popup may be answered much later, and what
    // counts is whether start-up or a song's preparation is running at that moment. If so, the
    // request is dropped.
    const auto reset = [this, resetPlayerData] {
        if (startUp.IsRunning() || isPreparing) return;
        UIToast::ShowLoading(ProcessingText(), 5);
        startUp = StartTask(DoResetPlayerData(resetPlayerData));
    };
    // Only deleting the record asks for confirmation; a plain restart goes ahead at once.
    if (!resetPlayerData) return reset();
    popupMesBox->Show("Reset Data", "Are you sure to delete your saved record?", "Are you sure", false, reset, {});
}

// Play is left, the panels settle and hide, and the splash covers the screen before the record is
// touched, so nothing on show is using it when it changes.
Task GameUIManager::DoResetPlayerData(bool resetPlayerData) {
    constexpr float splashSeconds = 3;
    if (gameContent->IsActive()) {
        BackFromGamePlay();
        UIToast::ShowLoading(ProcessingText(), 5);
    }
    // A panel that is still on its way in would be passed over, and stay up behind the splash.
    while (UIManager::Panels().IsAnyMoving()) co_await NextFrame;
    auto hidePanels = UIManager::DoResetAllUIAnimation();
    co_await hidePanels;

    auto splash = ShowSplash();
    co_await splash;
    co_await Seconds(splashSeconds);
    SaveUserData(resetPlayerData);
    // Gift data goes only together with the player's record.
    if (resetPlayerData) GiftHelper::ResetGiftData(false);
    // This task is itself held in startUp, which LoadGameData stops and replaces, so the call has
    // to stay the last step.
    LoadGameData();
}
