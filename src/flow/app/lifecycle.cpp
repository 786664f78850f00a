// The controller's answers to the app's life: its creation, pauses and quit, and the notifications around them.
#include "base/counting.h"
#include "base/number_format.h"
#include "data/debug_mode.h"
#include "data/time_utils.h"
#include "engine/app.h"
#include "engine/tween/tween.h"
#include "flow/game_ui_manager.h"
#include "flow/gift/gift_helper.h"
#include "flow/progress/life_countdown_helper.h"
#include "flow/progress/unlock_rules.h"
#include "flow/song_list/stage_list_view.h"
#include "gameplay/player/player_controller.h"
#include "music/rhythm_helper.h"
#include "services/analytics/analytics_helper.h"
#include "services/notifications/notifi_manager.h"
#include "ui/localization/localization_helper.h"
#include "ui/messages/ui_toast.h"

namespace {

// A shorter absence does not count as another opening of the game.
constexpr double hoursBetweenSessions = 0.1;

// Leaves the same name twice, as a console line and as the label of a logged time, so the two can
// be matched.
void Milestone(const char* name) {
    Console::Log(name);
    TimeUtils::LogTime(false, name);
}

// The gift only has to name a song that is still locked. The song that opens is the one
// FirstLockedStage returns, which need not be the one named.
void OpenGiftedSong(const GiftData& gift) {
    const StagePtr named = FindStage(GameState::Player(), gift.id);
    const StagePtr firstLocked = FirstLockedStage(GameState::Player());
    // Three cases end here with nothing changed: the record has no song of that id, the song is
    // open already, or no song is left to unlock.
    if (!named || named->unlock == 1 || !firstLocked) return;
    firstLocked->unlock = 1;
    // The unlock is saved before the list scrolls to the song, so it does not wait for a later
    // save point.
    GameUIManager::SaveUserData();
    StageListView::ScrollTo(firstLocked->index);
    Console::Log(firstLocked->name + " is unlock!");
}

// Runs once the song list has arrived. Without a notification the return is logged as "Organic".
// Data that does not parse as a gift ends the matter with no return logged. A gift of type Stage
// opens a song, and any other type goes to the gift popup.
void HonourOpeningNotification() {
    const auto notification = NotifiManager::GetLastNotification(true);
    if (!notification) return AnalyticsHelper::ComeBack("Organic");
    const auto gift = GiftData::FromJson(notification->data);
    if (!gift) return;

    const std::string type = NameOf(gift->type);
    Console::Log(gift->id + " title: " + gift->title + " rewardType: " + type + " reward: " + ToText(gift->value));
    AnalyticsHelper::ComeBack("PushLocal_" + type);
    if (gift->type == GiftData::GiftType::Stage) return OpenGiftedSong(*gift);
    GiftHelper::ShowGift(gift, 0.25f, {}, [] { GiftHelper::ResetGiftData(false); }, {});
}

}  // namespace

// The listener for failed saves is set here, ahead of the loading that OnStart begins.
void GameUIManager::OnCreate() {
    Milestone("AwakeMainScreen");
    BecomeInstance();
    App::CurrentHost().KeepScreenAwake();
    splashCanvas->Object().SetActive(true);
    ListenForFailedSaves();
}

// The handlers are subscribed before LoadGameData, the last step, starts the start-up task.
void GameUIManager::OnStart() {
    Milestone("StartMainScreen");
    // Cloned only when no helper exists yet. DoLoadGameData waits behind the splash until there is
    // an instance and it has loaded.
    if (!LocalizationHelper::instance() && localizationHelper) localizationHelper.Clone();
    LocalizationHelper::SetLocalizationText(localizationText);
    LocalizationHelper::onSetLocalized().Subscribe(*this, [this](bool status) { OnSetLocalized(status); });
    RhythmHelper::OnRhythmHandle().Subscribe(*this, [this](float data) { RhythmHelper_OnRhythmHandle(data); });
    // The same number of seconds goes to the overlay and to the tween that releases it.
    DebugMode::OnRevealed().Subscribe(*this, [this](float seconds) {
        UIToast::ShowLoading("", seconds);
        Tweens::After(*this, seconds, UIToast::ReleaseOverlay);
    });
    // Asked once, here: debug mode switched on later in the session adds no low-memory logging.
    if (DebugMode::IsOn()) App::OnLowMemory().Subscribe(*this, [] { DebugMode::Log("Low memory..."); });
    LoadGameData();
}

// A chain of callbacks: the panel shows, 0.125 s later the list scrolls to the last played song,
// and on arrival the opening is counted. The notification is handled 0.25 s after that, so a
// gifted song's own scroll does not cut across this one.
void GameUIManager::ShowStageList() {
    const auto onArrived = [this] {
        // The limit of 0.1 hours is six minutes: coming back after three (0.05) leaves totalOpen
        // as it was, after nine (0.15) raises it. LoadRecord reads the count to tell a new player.
        if (GameState::Get().lastHoursAgo >= hoursBetweenSessions) CountUp(UserData().totalOpen);
        Tweens::After(*this, 0.25f, HonourOpeningNotification).Unscaled();
    };
    const auto scroll = [onArrived] { StageListView::ScrollTo(UserData().lastPlayStage, onArrived); };
    stagesCanvas->Show(false, [this, scroll] { Tweens::After(*this, 0.125f, scroll).Unscaled(); });
}

// Everything scheduled is cancelled before the set is made anew, so a pause followed by a quit
// does not leave two of each.
void GameUIManager::SetNotification(const std::string& onAction) {
    Guarded("SetNotification", [&] {
        NotifiManager::CancelAll();
        NotifiManager::CreateAll();
        if (const StagePtr locked = FirstLockedStage(UserData())) {
            // Due a day from now less five minutes: set at 18:00, it comes at 17:55 tomorrow. The
            // song is still locked at this point. The Stage gift in the data is what
            // HonourOpeningNotification reads to unlock one when the game is opened from here.
            NotifiManager::CreateNoti("\"" + locked->name + "\" unlocked",
                                      "You'll need to supervise closely, of course!",
                                      DateTime::Now().AddDays(1).AddMinutes(-5),
                                      GiftData(locked->id, GiftData::GiftType::Stage, 0, 0).ToJson());
        }
        GiftHelper::SetNotifiGift();
        Console::Log("SetNotification: " + onAction);
    });
}

void GameUIManager::OnAppPause(bool paused) {
    if (!paused) {
        // The app can come back before start-up has a countdown helper, so its absence is passed
        // over.
        if (auto* lives = LifeCountdownHelper::instance()) lives->Check(false);
        return;
    }
    const PlayerController* player = PlayerController::instance();
    // A run still starting is paused as well as one under way.
    if (player && (player->isStart || player->IsStarting())) GamePause();
    SetNotification("app paused");
}

// The order matters: the result, the last played song and the time go into the record first, then
// it is saved. The notifications come last and look for the first locked song in the record as it
// then stands.
void GameUIManager::OnAppQuit() {
    // A run's result shows two seconds after its end, and the window may be closed sooner.
    const PlayerController* player = PlayerController::instance();
    if (const auto result = player ? player->PendingResult() : std::nullopt) {
        UpdateStage(result->stars, result->progressPercent, result->perfectPercent, result->score);
    }
    // A run under way or ready has no result yet to mark its song as the last played, and the list must come back to
    // it all the same.
    const bool isInARun = player && (player->isStart || player->isCanTouch || player->IsStarting());
    // ShowStageList scrolls to lastPlayStage at the next launch. CurStage() can be null, as when
    // no song is open, and then the old value stays.
    if (isInARun && gameContent->IsActive() && CurStage()) UserData().lastPlayStage = CurStage()->index;
    UserData().updateTime = DateTime::Now().ToString();
    SaveUserData();
    SetNotification("app quit");
}
