// What a tap does: the turn or jump, the score, the praise, the effects and the camera.
#include <algorithm>
#include <cmath>

#include "base/counting.h"
#include "base/text.h"
#include "data/game_state.h"
#include "engine/random.h"
#include "gameplay/delayed_action.h"
#include "gameplay/feedback/bg_color_helper.h"
#include "gameplay/feedback/camera_follow.h"
#include "gameplay/feedback/process_slider_helper.h"
#include "gameplay/level/game_level_helper.h"
#include "gameplay/level/midi_to_game.h"
#include "gameplay/level/speed.h"
#include "gameplay/play_host.h"
#include "gameplay/player/orv_character.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/player/player_trail.h"
#include "gameplay/road/map_regenaration.h"
#include "services/device/vibration_manager.h"
#include "ui/localization/localization_helper.h"
#include "ui/messages/perfect_toast.h"

namespace {

// So that a bounce of the tap that started the song takes no turn.
constexpr float deafSeconds = 0.2f;
// A jump carries this far beyond the gap's length.
constexpr float jumpReserveUnits = 0.3f;
// How far beyond a star, measured upwards, the player may tap and still gain it.
constexpr float starReachUnits = 1;
constexpr float progressDelaySeconds = 0.5f;
constexpr float praiseSeconds = 1.5f;

// A streak of perfect taps has the rank of the first of these that it has not reached.
constexpr std::array rankStreaks{5, 10, 25, 50, 100, 250};

constexpr float cameraTurnDegrees = 45;

}  // namespace

void PlayerController::TouchHandle() {
    if (Object().Parent() && !Object().Parent()->IsActive()) return PlayHost::Current().SetTouchPanelActive(false);
    // During an automatic run, taps by hand are dropped; TapAutomatically calls
    // PlayerActionInTouch directly. The tap that starts the run still counts.
    if (!isAutoPlay || !isStart) PlayerActionInTouch();
}

void PlayerController::PlayerActionInTouch() {
    if (MapRegenaration::instance()->isLoading || !isCanTouch || isPause) return;
    if (!isStart) return StartGameAfterMusic();
    if (elapsedTime <= deafSeconds || !nextAction || !(nextAction->IsTurn() || nextAction->isJump)) return;

    elapsedToCorrectRoad = 0;
    // A copy, because HeadForNextStep replaces `nextAction` before this tap is done.
    const PlayerState step = *nextAction;
    const Vec3 position = Object().Position();
    const float distance = glm::distance(position, step.point);
    // The reach grows by one unit with each star: with two stars, a tap 6.5 units early is
    // ignored. A late tap passes at any distance, and so does a star step.
    const bool isFarAhead = distance >= minDistanceForTouch + static_cast<float>(star) && step.point.y > position.y;
    if (isFarAhead && !step.isStar) return;

    VibrationManager::Vibrate(1);
    const int bonus = GameState::GetBonusByRange(distance);
    // Stays at the type's limit instead of wrapping round.
    GameState::Player().totalPerfect = SaturatingAdd(GameState::Player().totalPerfect, bonus);
    perfectCount += bonus;
    // Only taps close to the point feed the latency mean in Die. A tap at 12.03 for a step at
    // 12.00 adds 0.03, and an early one adds a negative value.
    if (distance <= autoLatencyBound) tapOffsetList.push_back(elapsedTime - step.atTime);

    // Taken before TakeStep overwrites `currAction`, since the camera answers to the step being
    // left.
    const bool leavesCameraStep = currAction.isCamera;
    TakeStep(step);
    step.isStar ? TakeStar(step.point) : ShowHit(step.point, distance, bonus);
    BGColorHelper::GoToNextColor(step.isJump);
    DelayedCall(progressDelaySeconds, [this] { CheckPerfect(); });
    // Comes after TakeStar, so the score saved at a star doesn't yet hold this tap's points.
    SetPerfectRank(bonus);
    MoveCamera(leavesCameraStep);
    HeadForNextStep();
}

void PlayerController::TakeStep(const PlayerState& step) {
    currAction = step;
    // The road's own point gives way to the place of the tap, so that the next direct line starts
    // where the player really is.
    currAction.point = Object().Position();
    lastAction.isJump = step.isJump;
    if (step.isJump) Jump(jumpReserveUnits);
}

void PlayerController::HeadForNextStep() {
    nextAction = MapRegenaration::GetNextAction();
    if (nextAction) {
        // Past the last step `mapCount` keeps its value, and the avatar faces the end tile.
        mapCount = nextAction->index;
        FaceTowards(nextAction->point);
    } else if (const MapChild* end = MapRegenaration::instance()->GetEnd()) {
        FaceTowards(end->Object().Position());
    }
}

void PlayerController::Jump(float offset) {
    // The time in the air follows from the distance and the song's speed, so a faster song has
    // shorter jumps.
    character->Jump(SecondsToRun(MidiToGame::jumpDistance + offset, speed), [this] {
        // From the landing on, GroundBelow probes right under the player again.
        currAction.isJump = false;
        SpawnTrail();
        // A pause asked for in mid-air is carried out here.
        if (waitForPause) PlayHost::Current().GamePause();
    });
    for (const Ref<PlayerTrail>& trail : currTrails) {
        if (trail) trail->Kill(false);
    }
}

void PlayerController::TakeStar(Vec3 point) {
    MapRegenaration::SpawnStarEfx(delayEfxSpawn, point);
    // Saved even when the star itself is missed below. A continued run gets these values back in
    // RestoreScore.
    perfectCountSaving = perfectCount;
    actionCountSaving = actionCount;
    scoreSaving = currentScore;
    // With the star at height 10, a player at 11 gets nothing, while one at 10.9 still gains it.
    if (point.y - Object().Position().y <= -starReachUnits) return;

    MapRegenaration::SpawnObjMoveEfx(delayEfxSpawn, star);
    ++star;
    // After the count has risen, because the steering time is looked up by `star`.
    TightenSteering();
}

void PlayerController::ShowHit(Vec3 point, float distance, int bonus) {
    const bool isPerfect = bonus == 1;
    MapRegenaration::SpawnEfxOnMoving(delayEfxSpawn, point, isPerfect);
    if (isPerfect) {
        // `perfectCount` already includes this tap, so the third perfect one adds 6 to the base
        // amount.
        BGColorHelper::EmitParticle(MapRegenaration::instance()->particleStarEmit + 2 * perfectCount);
        MapRegenaration::SpawnObjMoveEfx(delayEfxSpawn, -1);
    } else if (distance < 1 && !moveEfxOnlyPerfect) {
        MapRegenaration::SpawnObjMoveEfx(delayMoveObjSpawn, -1);
    }
}

// With each seventh of the song the camera moves more often, and faster.
void PlayerController::MoveCamera(bool isCameraStep) {
    CameraFollow* camera = CameraFollow::instance();
    if (!camera || !GameLevelHelper::Active()) return;
    const float seventh = std::floor(7 * elapsedTime / totalTime);
    const auto level = static_cast<float>(smoothCameraLevel);
    const float quickest = (5 - level) * 0.8f + 0.6f;
    const float unhurried = 6 - 1.5f * seventh;
    // At level 3 the quickest move takes 2.2 seconds. The opening seventh asks for 6 and gets 4,
    // and the fourth asks for 1.5 and gets 2.2.
    const float seconds = unhurried < quickest ? quickest : std::min(unhurried, 4.0f);

    if (seventh >= 2) {
        const GameState& game = GameState::Get();
        const float eagerness = game.easyMode ? 0.075f * (static_cast<float>(game.curTrack->level) - 1) : 0.6f * level;
        // In the fourth seventh at level 1, outside easy mode, a number drawn from 0 to 17 must be
        // at most 3.6; later sevenths narrow the range and raise the bound.
        if (Random::Float(0, 20 - seventh) <= seventh + eagerness) camera->SetZoom(seconds, false);
    }
    if (isCameraStep) {
        const float side = Random::Int(0, 2) == 0 ? -1.0f : 1.0f;
        // At level 3 the turn doubles to 90 degrees from the fourth seventh on; at level 1 it
        // stays at 45.
        const bool isDoubled = seventh > (8 - level) * 0.5f && smoothCameraLevel != 1;
        camera->SetRotate(side * cameraTurnDegrees * (isDoubled ? 2.0f : 1.0f), seconds);
    }
}

// -1 starts the score afresh.
void PlayerController::SetPerfectRank(int perfect) {
    // A perfect tap is worth 2 points and any other 1.
    currentScore = perfect == -1 ? 0 : currentScore + perfect + 1;
    if (perfect <= 0) {
        currentPerfectRank = currentRank = 0;
        return;
    }

    currentPerfectRank += perfect;
    const std::string streak = currentPerfectRank >= 2 ? "x" + std::to_string(currentPerfectRank) : "";
    PerfectToast::Show(ToUpper(LocalizationHelper::Key("perfectMes")) + streak, praiseSeconds, false);

    // A streak of 4 has rank 0, 5 has rank 1 and 12 has rank 2.
    const auto rank = static_cast<int>(std::ranges::upper_bound(rankStreaks, currentPerfectRank) - rankStreaks.begin());
    // Praise comes only when the rank changes. Rank 0 goes with a `currentRank` of 0 and the top
    // rank returns here, so `rank - 1` stays within the five messages.
    if (rank == currentRank || rank == std::ssize(rankStreaks)) return;
    currentRank = rank;
    PerfectToast::Show(ToUpper(perfectMesList[rank - 1]), praiseSeconds, false);
}

void PlayerController::CheckPerfect() {
    // Raised before the division, so the divisor is at least 1.
    ++actionCount;
    process = ClockPercent();
    // `perfectCount` rises with the tap but `actionCount` half a second later, so three quick
    // perfect taps can give 3 to 1, which is held at 100.
    perfectRate = std::clamp(static_cast<float>(perfectCount) * 100 / static_cast<float>(actionCount), 0.0f, 100.0f);
    if (const auto& bar = MapRegenaration::instance()->checkPointSlider) bar->SetValue(process);
}

// Only the end tile makes it 100.
float PlayerController::ClockPercent() const {
    const float percent = totalTime > 0 ? std::clamp(elapsedTime * 100 / totalTime, 0.0f, 100.0f) : 0;
    return percent >= 100 && !isCompleted ? 99 : percent;
}

void PlayerController::DelayedCall(float delay, Action action) {
    // Run as a task of the player, so the call is dropped if AbandonRun comes before the delay is
    // over.
    StartTask(DoActionAfterDelay(delay, std::move(action)));
}
