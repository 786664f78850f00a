/*
 * Shows an avatar's actions through animation triggers, particles and sounds, and turns its parts
 * each frame. Jump and Die schedule their later steps as tweens that target this component, so
 * CancelPending can drop them together when a run starts or the component is disabled. SetDirector
 * only notes the start and goal of a turn; OnUpdate carries it out, but holds the body still
 * during a jump.
 */
#include "gameplay/player/default_character.h"

#include <utility>

#include "engine/frame_time.h"
#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/road/map_regenaration.h"
#include "gameplay/transform_extensions.h"
#include "ui/root/ui_manager.h"

namespace {

// Five degrees a frame, at 60 frames a second.
constexpr float spinDegreesPerSecond = -300;
constexpr float shadowTurnRate = 10;

void Emit(const Ref<ParticleSystem>& particles, int count) {
    if (particles) particles->Emit(count);
}

void Stop(const Ref<ParticleSystem>& particles) {
    if (particles) particles->Stop();
}

}  // namespace

void DefaultCharacter::StartGame() {
    OrvCharacter::StartGame();
    CancelPending();
    elapsedTimeRotate = currRotate = newRotate = 0;
    Idle();
}

void DefaultCharacter::Idle() {
    TransformExtensions::SetLocalY(Object(), 0);
    Trigger("Idle");
    Stop(moveParticle);
}

void DefaultCharacter::Move() {
    Trigger("Move");
    Emit(moveParticle, moveParticleEmit);
    if (moveParticle) moveParticle->Play();
}

void DefaultCharacter::Jump(float time, Action onCompleted) {
    Stop(moveParticle);
    CancelPending();
    // Must follow CancelPending, which clears the flag.
    isJumping = true;
    Trigger("Jump");
    After(time / 2, [this] { Emit(jumpParticle, jumpParticleEmit); });
    After(time, [this, onCompleted = std::move(onCompleted)] {
        const PlayerController* player = PlayerController::instance();
        // A landing during a pause must not start the running clip and its particles.
        if (!player || !player->isPause) Move();
        // Cleared before the callback, which may ask whether the avatar is still in the air.
        isJumping = false;
        Call(onCompleted);
    });
}

void DefaultCharacter::Die(bool isCompleted, float delayTime, Action onCompleted) {
    Stop(moveParticle);
    if (!isCompleted) {
        // Only stored here. The crash callback waits for the event in the "Die" clip, which comes
        // through DeadParticleEmit.
        actionOnDie = std::move(onCompleted);
        return After(delayTime, [this] { Trigger("Die"); });
    }
    UIManager::SoundEfx("sfx_prize_reveal");
    Trigger("Idle");
    if (const MapChild* end = MapRegenaration::instance()->GetEnd()) Object().SetPosition(end->Object().Position());
}

void DefaultCharacter::DeadParticleEmit() {
    Emit(deadParticle, deadParticleEmit);
    // Emptied before it runs, so a repeated event cannot run the callback twice.
    Call(std::exchange(actionOnDie, {}));
    UIManager::SoundEfx("sfx_bombexplode");
}

void DefaultCharacter::SetDirector(float rotate) {
    // A turn that comes before the last one has ended first snaps the body to the old goal, so
    // that delays do not add up over quick turns.
    if (playerMain) playerMain->SetLocalRotation(newRotate);
    currRotate = SignedAngle(newRotate);
    newRotate = rotate;
    elapsedTimeRotate = 0;
}

void DefaultCharacter::SetMoveParticleCollisionEnable(bool enable) {
    if (jumpParticle) jumpParticle->collides = enable;
}

void DefaultCharacter::SetAnimationSpeed(float speed) {
    if (animator) animator->speed = speed;
}

void DefaultCharacter::OnUpdate() {
    if (playerMain && !isJumping) TurnBody();
    if (playerEfx) SpinEffect();
    if (playerShadow) TurnShadow();
}

void DefaultCharacter::TurnBody() {
    if (elapsedTimeRotate < totalTimeRotate) elapsedTimeRotate += Time::Delta();
    // With a total of 0.1 seconds, a turn from 0 to -90 stands at -22.5 after 0.025 seconds. A
    // total of 0 gives a share of 1 without dividing.
    const float share = elapsedTimeRotate < totalTimeRotate ? elapsedTimeRotate / totalTimeRotate : 1;
    playerMain->SetLocalRotation(Lerp(currRotate, newRotate, share));
}

void DefaultCharacter::SpinEffect() {
    const PlayerController* player = PlayerController::instance();
    if (!player || !player->isStart || player->isPause || player->isCompleted) return;
    // At animation speed 2, a frame of 1/60 second turns the part by -10 degrees.
    const float degrees = spinDegreesPerSecond * (animator ? animator->speed : 1) * Time::Delta();
    playerEfx->SetRotation(SignedAngle(playerEfx->Rotation() + degrees));
}

void DefaultCharacter::TurnShadow() {
    const PlayerController* player = PlayerController::instance();
    if (!player || !player->dynLightTransform) return;
    const Vec2 toLight = player->dynLightTransform->Position() - playerShadow->Position();
    const float angle = playerShadow->Rotation();
    const float missing = SignedAngle(AngleOf(toLight) - static_cast<float>(faceDirection) - angle);
    // Closes a share of the gap each frame: with 60 degrees missing, a frame of 1/60 second turns
    // the shadow by 10. The clamp keeps frames longer than 0.1 seconds from overshooting.
    playerShadow->SetRotation(angle + missing * Clamp01(Time::Delta() * shadowTurnRate));
}

void DefaultCharacter::Trigger(std::string_view clip) {
    if (animator) animator->SetTrigger(clip);
}

void DefaultCharacter::After(float seconds, Action action) {
    // The target is what lets CancelPending find this tween.
    Tweens::After(*this, seconds, std::move(action)).Target(*this);
}

// A landing or a crash that is still to come belongs to a run that is over.
void DefaultCharacter::CancelPending() {
    Tweens::Kill(*this);
    // The killed tween would have cleared this; left set, it would stop the body from turning.
    isJumping = false;
    actionOnDie = {};
}
