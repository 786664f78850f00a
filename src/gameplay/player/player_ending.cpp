// How a run ends: the road check, the fall or the finish, and the way to the result.
#include <algorithm>
#include <numeric>

#include "data/game_state.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "gameplay/feedback/camera_follow.h"
#include "gameplay/level/stars.h"
#include "gameplay/play_host.h"
#include "gameplay/player/orv_character.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/player/run_report.h"
#include "gameplay/road/map_regenaration.h"
#include "music/music_manager.h"
#include "services/device/vibration_manager.h"
#include "ui/messages/ui_toast.h"

namespace {

// Watches the road under the player while a run lasts, and turns a missing tile into a fall and
// the end tile into a finish. Both go through Die, which freezes the stars and progress in
// `ending`, lets the music fade and leaves HandOverResult to pass the result on. Complete sets its
// flags before it calls Die, because the progress and the avatar's ending depend on them. The
// steps that wait are tasks of the player, so AbandonRun can drop them all at once.
constexpr float roadCheckSeconds = 0.05f;
constexpr float jumpProbeUnits = 0.1f;
constexpr float arrivalUnits = 0.25f;
// The start tile carries the end tile's tag, and is long left behind by then.
constexpr float earliestFinishSeconds = 5;

constexpr float coastSeconds = 0.05f;
constexpr float resultDelaySeconds = 1.5f;

}  // namespace

Task PlayerController::CheckRaycastWhileMovement() {
    for (;;) {
        // A pause just off the road puts the fall off too; a run that ended behind the pause menu would leave it up.
        while (isPause) co_await NextFrame;

        // In the air there is no ground to look for, so a jump counts as on the road and can't be
        // taken for the end tile.
        const Collider* ground = IsInTheAir() ? nullptr : GroundBelow();
        const bool isTerminal = ground && ground->tag == terminalTag;
        onRoad = IsInTheAir() || isTerminal || (ground && (ground->tag == roadTag || ground->tag == jumpTag));
        // While the avatar is scaled above 1, missing ground doesn't end the run; the check comes
        // round again on the next frame.
        if (!onRoad && Object().LocalScale().x <= 1) co_return Die();
        if (isTerminal && HasArrivedAt(ground->Object().Position())) co_return Complete(ground->Object().Position());

        // Plain road is checked every 0.05 seconds. On a terminal tile, or off the road, the next
        // check comes with the next frame, so that the arrival isn't overshot.
        const Wait untilNextCheck = onRoad && !isTerminal ? Seconds(roadCheckSeconds) : NextFrame;
        co_await untilNextCheck;
    }
}

const Collider* PlayerController::GroundBelow() const {
    // After a jump step the probe looks a little ahead along the step's heading, until the landing
    // clears `isJump`.
    const Vec3 ahead = currAction.isJump ? currAction.GetVelocity() * jumpProbeUnits : Vec3(0);
    return Physics::OverlapPoint(Object().Position() + ahead, roadLayer);
}

bool PlayerController::HasArrivedAt(Vec3 endPoint) const {
    // Only the height counts, so a player already past the end point has arrived too.
    return endPoint.y - Object().Position().y < arrivalUnits && elapsedTime > earliestFinishSeconds;
}

void PlayerController::Complete(Vec3 endPoint) {
    if (const auto& celebration = MapRegenaration::instance()->completedEfx) celebration->Object().SetActive(true);
    MapRegenaration::SpawnStarEfx(0, endPoint);
    MapRegenaration::SpawnObjMoveEfx(0, allStars - 1);
    star = allStars;
    // Set before Die, since ClockPercent holds an unfinished run at 99.
    isCompleted = true;
    Die();
    if (auto* camera = CameraFollow::instance()) camera->SetZoom(1, true);
}

void PlayerController::Die() {
    if (!tapOffsetList.empty()) {
        const float sum = std::accumulate(tapOffsetList.begin(), tapOffsetList.end(), 0.0f);
        autoLatencyForUser = sum / static_cast<float>(tapOffsetList.size());
    }
    // With `isStart` off the player stops moving, unless Coast keeps it going through
    // `waitForDie`.
    isStart = isCanTouch = waitForPause = false;
    const int starCount = savePointAtStar = star;
    // ResultProgress may set `star` back to 0, so the count is copied first.
    ending.emplace(starCount, ResultProgress());
    CheckPerfect();

    // The empty toast only keeps the pointer off the screen until the music has died away.
    UIToast::ShowLoading("", 5);
    isBlockingInput = true;
    ClearPraise();
    PlayHost::Current().SetTouchPanelActive(false);
    character->Die(isCompleted, timeDelayDie, [this] { ShakeScene(); });
    StartTask(ReleaseTrailsLater());
    if (!lastAction.isJump) StartTask(Coast());

    const Action onSilence = [self = Ref(this), run = runNumber] {
        if (self && self->runNumber == run) self->StartTask(self->HandOverResult());
    };
    MusicManager::Stop(onSilence, true, timeDelayDie, onSilence);
}

// No more than the stars allow, and no less than they stand for.
float PlayerController::ResultProgress() {
    const std::vector<float>& checkpoints = MapRegenaration::instance()->realCheckpointProcess;
    const auto& starPercentages = GameState::Config().pointStar;
    float progress = ClockPercent();
    // Each star not taken caps the progress one below its checkpoint: with no star, the clock at
    // 60 and the first checkpoint at 55, the result is 54.
    for (int next = star; next < allStars - 1 && next < std::ssize(checkpoints); ++next) {
        progress = std::min(progress, checkpoints[next] - 1);
    }

    if (star > std::ssize(starPercentages)) {
        Console::Log("PlayerController Die throw ex 2: the tuning has no percentage for star " + std::to_string(star));
        star = 0;
    }
    // The guard above keeps `star - 1` inside the table.
    return star > 0 ? std::max(progress, static_cast<float>(starPercentages[star - 1])) : progress;
}

void PlayerController::ShakeScene() {
    // A shake still under way has moved the canvas, and its offset would otherwise be stored as
    // the rest position.
    SettleCanvas();
    if (SceneObject* canvas = PlayHost::Current().PlayCanvas()) {
        canvasRest = canvas->AnchoredPosition();
        canvasShake = Tweens::ShakePosition(*canvas, {.seconds = 1.5f, .strength = 1.5f});
    }
    if (auto* camera = CameraFollow::instance()) camera->Shake({.seconds = 1, .strength = 1});
    VibrationManager::Vibrate(3);
}

void PlayerController::SettleCanvas() {
    if (!canvasShake.IsActive()) return;
    canvasShake.Kill();
    PlayHost::Current().PlayCanvas()->SetAnchoredPosition(canvasRest);
}

Task PlayerController::Coast() {
    waitForDie = true;
    co_await UnscaledSeconds(coastSeconds);
    waitForDie = false;
    // Cleared only after the coasting, which still needs the heading of the last step.
    currAction = lastAction = {};
}

Task PlayerController::ReleaseTrailsLater() {
    co_await UnscaledSeconds(timeDelayDie);
    KillTrails();
}

std::optional<RunResult> PlayerController::PendingResult() const {
    if (!ending) return std::nullopt;
    const auto [starCount, progress] = *ending;
    return RunResult{.score = currentScore,
                     .perfectPercent = static_cast<int>(perfectRate * progress / 100),
                     .stars = starCount,
                     .progressPercent = static_cast<int>(progress),
                     .musicSeconds = MusicManager::AudioTime()};
}

Task PlayerController::HandOverResult() {
    // Cleared here so that a later AbandonRun doesn't release the overlay a second time.
    isBlockingInput = false;
    UIToast::Hide(true);
    co_await UnscaledSeconds(resultDelaySeconds);

    SettleCanvas();
    // Read before `ending` is cleared, as PendingResult has nothing to give afterwards.
    const RunResult result = PendingResult().value_or(RunResult());
    ending.reset();
    RunReport::End(result, elapsedTime);
    PlayHost::Current().ShowGameOver(result);
}
