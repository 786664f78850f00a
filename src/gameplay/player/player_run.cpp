// Readying, starting, pausing and stopping a run. Throughout a run the music is at the song clock plus the latency.
#include <algorithm>

#include <fmt/format.h>

#include "base/number_format.h"
#include "data/debug_mode.h"
#include "data/game_state.h"
#include "engine/controls/toggle.h"
#include "engine/render/particle_system.h"
#include "gameplay/feedback/camera_follow.h"
#include "gameplay/level/game_level_helper.h"
#include "gameplay/level/stars.h"
#include "gameplay/play_host.h"
#include "gameplay/player/orv_character.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/player/run_report.h"
#include "gameplay/road/map_regenaration.h"
#include "music/music_manager.h"
#include "ui/localization/localization_helper.h"
#include "ui/messages/perfect_toast.h"
#include "ui/messages/ui_toast.h"

namespace {

// Takes a run from ready to running and back. EnableTouch clears away the last run, places the
// player at the start or the last star and opens the touch. The first tap asks for the music, and
// StartGame begins the motion and the road check once it is heard, or at once when the latency is
// negative. AbandonRun raises `runNumber`, so an answer meant for an earlier run is ignored. Pause
// and Resume keep `playedUntil` in line with the audio clock, so that no frame is played twice.
constexpr float continueDebounceSeconds = 0.5f;
constexpr float startFadeSeconds = 0.25f;
constexpr float resumeFadeSeconds = 1;

// A song that keeps beating the player steers sooner.
float SteeringSeconds() {
    const GameState& game = GameState::Get();
    const float seconds = GameLevelHelper::GetAutoCorrect(game.curTrack->index);
    if (game.gameConfig.levelAI != 1) return seconds;
    // With a base of 5 seconds, 2000 setbacks leave 3. The limits apply only in this mode;
    // otherwise the level's own value is used as it is.
    return std::clamp(seconds - Setbacks(*game.curStage) / 1000, 1.5f, 10.0f);
}

}  // namespace

void PlayerController::OnCreate() {
    BecomeInstance();
    ClearPraise();
    // A language chosen in the pause speaks from the next praise on.
    LocalizationHelper::onSetLocalized().Subscribe(*this, [this](bool) { LoadPraises(); });
}

void PlayerController::EnableTouch(bool isReset) {
    // A second request to continue within half a second is dropped, while a reset always goes
    // through.
    if (rebornDelayTime > 0 && !isReset) return;
    rebornDelayTime = continueDebounceSeconds;
    PlayHost::Current().SetTouchPanelActive(true);
    AbandonRun();
    if (isReset) {
        // Cleared before PlaceAtCheckpoint and RestoreScore, which read them to choose the tile
        // and the score.
        savePointAtStar = scoreSaving = 0;
        SetPerfectRank(-1);
    }

    MapRegenaration& road = *MapRegenaration::instance();
    if (road.completedEfx) road.completedEfx->Object().SetActive(false);
    character->StartGame();
    const bool isAtCheckpoint = PlaceAtCheckpoint();
    if (auto* camera = CameraFollow::instance()) {
        camera->SetRotate(CameraFollow::upright, 0.1f);
        camera->SetZoom(0.5f, true);
    }
    // RestoreScore works out the progress from this and `elapsedTime`, so both must be set by
    // then.
    totalTime = road.midiDuration;
    RestoreScore(isAtCheckpoint);
    FaceTowards(nextAction ? std::optional(nextAction->point) : std::nullopt);
    isCanTouch = true;
}

// Nothing of a run may reach into the next: no flag, no delayed call, no result on its way.
void PlayerController::AbandonRun() {
    // Read before the flags are cleared. After a fall or a finish both are false, and Die has
    // already asked the music to stop.
    const bool ownsMusic = isStart || isStarting;
    ++runNumber;
    ending.reset();
    StopAllTasks();
    if (ownsMusic) MusicManager::Stop({}, false, 0);
    // Only a run that ended and hasn't yet reached HandOverResult still holds the overlay.
    if (std::exchange(isBlockingInput, false)) UIToast::ReleaseOverlay();
    SettleCanvas();
    KillTrails();

    isStart = isStarting = isCanTouch = isPause = isCompleted = waitForPause = waitForDie = false;
    currAction = lastAction = {};
    currentVelocity = {0, 1, 0};
    lastMapChild = nullptr;
}

bool PlayerController::PlaceAtCheckpoint() {
    MapRegenaration& road = *MapRegenaration::instance();
    int index = 0;
    const MapChild* checkpoint = road.GetMapAtStar(savePointAtStar, index);
    MoveTo(checkpoint ? checkpoint->Object().Position() : Vec3(0));
    elapsedTime = checkpoint ? checkpoint->playerState.atTime : 0;
    clockRemainder = 0;
    mapCount = index + 1;
    // The road is set back to this tile before it is asked for the steps that follow.
    road.Reborn(index);

    // The checkpoint's own turn counts as taken.
    const std::optional<PlayerState> taken = checkpoint ? MapRegenaration::GetNextAction() : std::nullopt;
    currAction.mapType = taken ? taken->mapType : MapType::UP;
    // Heading draws its line from this point to the next step, so it must be where the player now
    // stands.
    currAction.point = Object().Position();
    nextAction = MapRegenaration::GetNextAction();
    return checkpoint != nullptr;
}

void PlayerController::RestoreScore(bool isAtCheckpoint) {
    if (isAtCheckpoint) {
        MapRegenaration::SpawnObjMoveEfx(0.001f, star - 1);
    } else {
        star = perfectCount = perfectCountSaving = actionCountSaving = 0;
    }
    // CheckPerfect adds an action, so the saved counts go in after it; the other way round,
    // `actionCount` would start one too high.
    CheckPerfect();
    perfectCount = perfectCountSaving;
    actionCount = actionCountSaving;
    currentScore = scoreSaving;
}

void PlayerController::StartGameAfterMusic() {
    tapOffsetList.clear();
    // Further taps are ignored until the music has answered, or they would start the run again.
    isCanTouch = false;
    isStarting = true;
    const float latency = MusicManager::Latency();
    const float total = latency + MusicManager::LatencyExtend() + autoLatencyForUser;
    DebugMode::Log(fmt::format("Latentcy: {} default: {} extend: {} auto: {}", FormatNumber(total, "0.000"),
                               FormatNumber(latency, "0.000"), FormatNumber(MusicManager::LatencyExtend(), "0.000"),
                               FormatNumber(autoLatencyForUser, "0.000")));
    character->Move();

    if (!MusicManager::Clip()) return StartWithMusic(false);
    // A negative total puts the music behind the song clock: at 10 seconds with a total of -0.12
    // it is asked for at 9.88, and the run needn't wait for it.
    if (total < 0) {
        MusicManager::PlayInStep(elapsedTime + total, startFadeSeconds);
        return StartGame(0);
    }
    const auto answer = [self = Ref(this), run = runNumber](bool isAudible) {
        if (self && self->runNumber == run) self->StartWithMusic(isAudible);
    };
    MusicManager::Play(answer, elapsedTime, false, startFadeSeconds, 0);
}

void PlayerController::StartWithMusic(bool isAudible) {
    if (isAudible) {
        // The news comes with a frame, some milliseconds after the music could first be heard.
        const double heardSeconds = MusicManager::AudioSourceReal()->SecondsSinceStart() - MusicManager::Latency();
        return StartGame(static_cast<float>(heardSeconds));
    }
    // Without music the run goes back to ready, and the next tap tries again.
    isStarting = waitForPause = false;
    isCanTouch = true;
    MusicManager::Stop({}, false, 0);
    character->Idle();
}

void PlayerController::StartGame(float lateSeconds) {
    isStart = isCanTouch = true;
    isStarting = isPause = false;
    // Keeps this frame's update from adding its time on top of the catch-up below, until the audio
    // clock moves on.
    playedUntil = Audio::DspTime();
    process = ClockPercent();
    // Reported before Advance, so the start percentage is that of the checkpoint itself.
    RunReport::Start(savePointAtStar, process);
    ClearPraise();
    PlayHost::Current().ReduceLife();
    PlayHost::Current().ShowInGameMenu();

    maxTimeToCorrect = SteeringSeconds();
    elapsedToCorrectRoad = 0;
    // Needs `maxTimeToCorrect` from above, and sets the time that Advance steers by.
    TightenSteering();
    SpawnTrail();
    Advance(lateSeconds, lateSeconds);
    StartTask(CheckRaycastWhileMovement());
    // A pause asked for during the start had to wait until the run was under way.
    if (waitForPause) PlayHost::Current().GamePause();
}

void PlayerController::TightenSteering() {
    // Two stars and more share the third entry.
    const float perMille = GameLevelHelper::GetDeltaLevels()[std::min(star, 2)];
    // With 4 seconds and 250 per mille, 3 seconds are left. A result of zero or less becomes 1,
    // because SteeredHeading divides by it.
    const float seconds = maxTimeToCorrect * (1 - perMille * 0.001f);
    timeToCorrentRoad = seconds > 0 ? seconds : 1;
}

void PlayerController::Pause() {
    // The music stops at the end of this frame if the audio clock has moved on, even before the player's update.
    if (IsBehindTheMusic()) MovementUpdate();
    waitForPause = false;
    isPause = true;
    MusicManager::Pause();
    ClearPraise();
    character->Idle();
}

void PlayerController::Resume() {
    // Does nothing unless the run is paused, so a stray call can't restart the music.
    if (!std::exchange(isPause, false)) return;
    playedUntil = Audio::DspTime();
    MusicManager::UnPause(resumeFadeSeconds);
    character->Move();
}

void PlayerController::StopGame() {
    AbandonRun();
    // The last star and its saved score are left as they are, so EnableTouch can still continue
    // from there.
    MoveTo(Vec3(0));
    mapCount = 0;
    RebuildLight();
    if (character) character->Object().SetActive(false);
    const MapRegenaration* road = MapRegenaration::instance();
    if (road && road->completedEfx) road->completedEfx->Object().SetActive(false);
}

void PlayerController::ClearPraise() {
    PerfectToast::Show("", 0, false);
}

void PlayerController::CheckAutoPlay(const Toggle& toggle) {
    isAutoPlay = toggle.IsOn();
    UIToast::ShowNotice(isAutoPlay ? "Auto play is turn ON" : "Auto play is turn OFF", 3, "sfx_show_all");
}

void PlayerController::ToggleOnToastPerfect(const Toggle& toggle) {
    isShowToastPerfect = toggle.IsOn();
}
