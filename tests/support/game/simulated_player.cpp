/*
 * Plays a run by tapping through the host's pointer input. Watch runs before each frame, looks at
 * the controller's next action and taps once the turn point is near enough in time. The waiting
 * methods only step the host until a condition holds, and the taps happen during those steps.
 */
#include "support/game/simulated_player.h"

#include <stdexcept>

#include "engine/frame_time.h"
#include "gameplay/level/speed.h"
#include "gameplay/player/player_controller.h"

namespace {

constexpr Vec2 tapPoint{0, -200};
constexpr double longestSongSeconds = 600;

PlayerController& Player() {
    return *Ref(PlayerController::instance());
}

}  // namespace

SimulatedPlayer::SimulatedPlayer(HeadlessHost& host, PlayStyle style)
    : style(style), host(host), generator(style.seed) {
    host.beforeFrame.Subscribe(*this, [this] { Watch(); });
}

void SimulatedPlayer::Tap() {
    host.PointerDown(tapPoint);
    host.PointerUp(tapPoint);
}

void SimulatedPlayer::StartRun() {
    // The instance is checked first, because Player() dereferences it.
    const auto isReady = [] { return PlayerController::instance() && Player().isCanTouch && !Player().isStart; };
    host.RunUntil(isReady, 30, "a run that is ready");
    Tap();
    host.RunUntil([] { return Player().isStart; }, 5, "the start of the run");
}

void SimulatedPlayer::PlayToTheEnd() {
    host.RunUntil([] { return !Player().isStart; }, longestSongSeconds, "the end of the run");
}

void SimulatedPlayer::PlayUntil(float percent) {
    const auto isThere = [percent] { return Player().elapsedTime * 100 >= percent * Player().totalTime; };
    host.RunUntil([&] { return isThere() || !Player().isStart; }, longestSongSeconds, "that point of the song");
    // The wait also stops when the run ends, so this tells the two cases apart.
    if (!isThere()) throw std::runtime_error("The run ended at " + std::to_string(Player().elapsedTime) + " s");
}

void SimulatedPlayer::Watch() {
    const PlayerController* player = PlayerController::instance();
    if (!player || !player->isStart || player->isPause || player->isAutoPlay || !player->nextAction) return;
    const PlayerState& step = *player->nextAction;
    if (step.atTime * 100 > style.stopsAtPercent * player->totalTime || (step.isJump && style.missesJumps)) return;

    // The scatter is drawn once for each step; a new draw in every frame would keep moving the
    // target.
    if (std::exchange(aimedIndex, step.index) != step.index) {
        lateness = style.lateSeconds + style.scatterSeconds * std::normal_distribution()(generator);
    }
    // The distance left along the direction of travel, negative once the point is passed. At 60
    // frames a second, a punctual tap falls when at most 8.3 ms remain, and one with a lateness of
    // 0.05 s about 41.7 ms after the point.
    const float ahead = glm::dot(step.point - player->Object().Position(), player->currAction.GetVelocity());
    // In the frame that comes nearest, supposing that the next is as long as the last.
    if (ahead / UnitsPerSecond(player->speed) + lateness > Time::Delta() / 2) return;
    Tap();
    ++taps;
}
