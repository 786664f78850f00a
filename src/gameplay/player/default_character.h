// An avatar made of a body, a spinning part, a shadow, particles and animation clips.
#pragma once

#include "gameplay/player/orv_character.h"

class Animator;
class ParticleSystem;

// Every part may be absent.
class DefaultCharacter : public OrvCharacter {
public:
    // The direction, in degrees, of the shadow's side that is turned towards the light.
    enum class FaceDirection { RIGHT = 0, DOWN = 90, LEFT = 180, UP = 270 };

    FaceDirection faceDirection = FaceDirection::DOWN;
    // Turned to face the road.
    Ref<SceneObject> playerMain;
    // Spins while running.
    Ref<SceneObject> playerEfx;
    Ref<SceneObject> playerShadow;
    // With the clips "Idle", "Move", "Jump" and "Die". It runs at the speed at which a jump takes just under one second
    // of clip time. "Die" needs an event that calls DeadParticleEmit.
    Ref<Animator> animator;

    Ref<ParticleSystem> moveParticle;
    int moveParticleEmit = 3;
    Ref<ParticleSystem> jumpParticle;
    int jumpParticleEmit = 32;
    Ref<ParticleSystem> deadParticle;
    int deadParticleEmit = 64;
    float totalTimeRotate = 0.1f;

    void StartGame() override;
    void Idle() override;
    void Move() override;
    void Jump(float time, Action onCompleted) override;
    void Die(bool isCompleted, float delayTime, Action onCompleted) override;
    void SetDirector(float rotate) override;
    void SetMoveParticleCollisionEnable(bool enable) override;
    void SetAnimationSpeed(float speed) override;
    float GetRotate() const override { return newRotate; }

    void DeadParticleEmit();

protected:
    void OnUpdate() override;
    void OnDisable() override { CancelPending(); }

private:
    void Trigger(std::string_view clip);
    void After(float seconds, Action action);
    void CancelPending();
    void TurnBody();
    void SpinEffect();
    void TurnShadow();

    float elapsedTimeRotate = 0;
    float currRotate = 0;
    float newRotate = 0;
    Action actionOnDie;
};
