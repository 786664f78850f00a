// The player's frame: the tap first, then the song clock and the motion.
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/frame_time.h"
#include "gameplay/level/speed.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/player/touch_panel_event_script.h"
#include "gameplay/road/map_regenaration.h"

namespace {

constexpr float autoPlayLeadSeconds = 0.02f;
constexpr float shortestDirection = 1e-5f;

Vec3 Direction(Vec3 from, Vec3 to) {
    const float distance = glm::distance(from, to);
    return distance < shortestDirection ? Vec3(0) : (to - from) / distance;
}

}  // namespace

void PlayerController::OnUpdate() {
    if (auto* touchPanel = TouchPanelEventScript::instance()) touchPanel->DeliverTap();
    if (IsBehindTheMusic()) {
        if (isAutoPlay) TapAutomatically();
        MovementUpdate();
    }
    rebornDelayTime -= Time::Delta();
}

// A run that has started or resumed within this frame's updates did so at the frame's end, like its music.
bool PlayerController::IsBehindTheMusic() const {
    return ((isStart && !isPause) || waitForDie) && playedUntil < Audio::DspTime();
}

void PlayerController::TapAutomatically() {
    if (nextAction && elapsedTime - nextAction->atTime > -autoPlayLeadSeconds) PlayerActionInTouch();
}

void PlayerController::MovementUpdate() {
    playedUntil = Audio::DspTime();
    Advance(Time::Delta(), Time::SmoothDelta());
}

void PlayerController::Advance(float clockSeconds, float motionSeconds) {
    const double clock = static_cast<double>(elapsedTime) + clockRemainder + clockSeconds;
    elapsedTime = static_cast<float>(clock);
    clockRemainder = static_cast<float>(clock - elapsedTime);

    currentVelocity = isCompleted ? Vec3(0) : Heading();
    MoveTo(Object().Position() + currentVelocity * UnitsPerSecond(speed) * motionSeconds);
    if (elapsedToCorrectRoad < timeToCorrentRoad) elapsedToCorrectRoad += motionSeconds;
}

Vec3 PlayerController::Heading() {
    if (nextAction && glm::length(nextAction->point) >= shortestDirection) {
        const Vec3 direct = Direction(currAction.point, nextAction->point);
        return isAutoPlay ? direct : SteeredHeading(direct);
    }
    if (!lastMapChild) lastMapChild = MapRegenaration::instance()->GetEnd();
    return lastMapChild ? Direction(currAction.point, lastMapChild->Object().Position()) : currAction.GetVelocity();
}

// Sets out along the step's own heading and bends onto the direct line, which makes up for an early or late tap.
Vec3 PlayerController::SteeredHeading(Vec3 direct) const {
    const float angleReal = currAction.GetRotate();
    // The two angles count from opposite sides; a quarter turn brings the direct line of a diagonal next to its
    // heading.
    float anglePerfect = std::nearbyint(AngleOf(direct));
    if (anglePerfect > angleReal + 45) anglePerfect -= 90;
    if (anglePerfect < angleReal - 45) anglePerfect += 90;
    const float share = Clamp01(elapsedToCorrectRoad / timeToCorrentRoad);
    return PlayerState::VelocityAt(angleReal + (angleReal - anglePerfect) * share);
}

void PlayerController::MoveTo(Vec3 position) {
    Object().SetPosition(position);
    if (dynLightTransform) dynLightTransform->SetPosition(position + dynLightPoint);
}
