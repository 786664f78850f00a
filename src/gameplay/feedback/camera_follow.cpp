/*
 * Moves the camera after the frame's update in three independent steps: follow the player, turn,
 * zoom. SetZoom and SetRotate only record a start, a goal and a duration, which the frame steps
 * then work off. Change picks between the two from a configured list, and Shake moves a child
 * object whose offset is mixed into the follow goal.
 */
#include "gameplay/feedback/camera_follow.h"

#include <cmath>

#include "data/game_state.h"
#include "engine/frame_time.h"
#include "engine/random.h"
#include "engine/render/camera.h"
#include "gameplay/level/game_level_helper.h"
#include "gameplay/player/player_controller.h"

namespace {

// Smaller changes are not worth a move.
constexpr float smallestTurnDegrees = 2;
constexpr float smallestZoom = 0.1f;

// These are values in the configured behaviour list. A value other than these two turns the camera
// too, but only while GameLevelHelper::Active() is true.
constexpr int zoomBehaviour = 0;
constexpr int rotateBehaviour = 1;

}  // namespace

void CameraFollow::OnCreate() {
    BecomeInstance();
    camera = Object().Get<Camera>();
    currZoom = nextZoom = camera->size;
    tremor = Object().AddChild("Tremor");
}

void CameraFollow::OnStart() {
    // The target must be set by now, and its distance at this moment is the one kept from then on.
    offset = Object().Position() - target->Object().Position();
}

void CameraFollow::Init() {
    cameraBehaviourCount = 0;
    cameraBehaviour = GameState::Config().cameraBehaviour;
    if (cameraBehaviour.empty()) cameraBehaviour = {0, 1, 2};
}

void CameraFollow::OnAfterUpdate() {
    Follow();
    Rotate();
    Zoom();
}

// A critically damped spring whose smoothing time is the frame's own length. Measured in frames, it behaves the same
// at every frame rate.
void CameraFollow::Follow() {
    // The step below does not depend on the frame's length, so without this check the camera would
    // go on moving while time stands still.
    if (!target || Time::Delta() <= 0) return;
    constexpr float stiffness = 2;
    const float decay = std::exp(-stiffness);
    const Vec3 goal = target->Object().Position() + offset + tremor->LocalPosition() * shakeShare;
    const Vec3 lag = Object().Position() - goal;
    const Vec3 pull = velocity + lag * stiffness;
    velocity = (velocity - pull * stiffness) * decay;
    // From rest, a lag of 1 gives a pull of 2 and shrinks to 3 * 0.135 = 0.41 in one frame. The
    // velocity is in units per frame.
    Object().SetPosition(goal + (lag + pull) * decay);
}

void CameraFollow::Rotate() {
    isRotating = elapsedTimeRotate < totalTimeRotate && std::abs(currRotate - newRotate) > smallestTurnDegrees;
    if (!isRotating) return;
    elapsedTimeRotate += Time::Delta();
    // The time has already moved on, so the last step reaches a share of 1 and lands exactly on
    // the goal.
    Object().SetRotation(Lerp(currRotate, newRotate, Clamp01(elapsedTimeRotate / totalTimeRotate)));
}

void CameraFollow::Zoom() {
    isZooming = elapsedTimeZoom < totalTimeZoom && std::abs(currZoom - nextZoom) > smallestZoom;
    if (!isZooming) return;
    // The time moves on first, or the zoom would stop a frame short of its size.
    elapsedTimeZoom += Time::Delta();
    camera->size = Lerp(currZoom, nextZoom, Clamp01(elapsedTimeZoom / totalTimeZoom));
}

void CameraFollow::SetZoom(float time, bool isReset) {
    if (isZooming && !isReset) return;
    isZoomOut = !isReset && !isZoomOut;
    currZoom = camera->size;
    // Entry 0 is the base size. `at` throws if the list is empty.
    nextZoom = zoomSizes.at(isZoomOut ? Random::Int(1, static_cast<int>(zoomSizes.size())) : 0);
    elapsedTimeZoom = 0;
    totalTimeZoom = time;
}

void CameraFollow::SetRotate(float rotate, float time) {
    if (isRotating && rotate != upright) return;
    currRotate = SignedAngle(Object().Rotation());
    // Since -1 means upright, a turn by exactly -1 degree cannot be asked for.
    newRotate = rotate == upright ? 0 : currRotate + rotate;
    elapsedTimeRotate = 0;
    totalTimeRotate = time;
}

void CameraFollow::Change(float time, float value) {
    if (cameraBehaviour.empty()) Init();
    // The list position moves on even when the zoom or turn is then refused because one is
    // running.
    const int behaviour = cameraBehaviour[cameraBehaviourCount++ % cameraBehaviour.size()];
    if (behaviour == zoomBehaviour) {
        SetZoom(time, false);
    } else if (behaviour == rotateBehaviour || GameLevelHelper::Active()) {
        SetRotate(value, time);
    }
}

void CameraFollow::Shake(Tweens::Shake shake) {
    Tweens::ShakePosition(*tremor, shake);
}
