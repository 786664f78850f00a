// The avatar, as the player drives it.
#pragma once

#include "base/event.h"
#include "engine/scene/scene_object.h"

class OrvCharacter : public Component {
public:
    // While it is in the air, it needs no road.
    bool isJumping = false;

    virtual void StartGame() { Object().SetLocalPosition(Vec3(0)); }
    // For the events of an animation.
    virtual void IsJumping(int isJump) { isJumping = isJump == 1; }

    virtual void Idle() = 0;
    virtual void Move() = 0;
    virtual void Jump(float time, Action onCompleted) = 0;
    // `onCompleted` runs at the moment of the crash, and so never for a completed song.
    virtual void Die(bool isCompleted, float delayTime, Action onCompleted) = 0;
    // Degrees anticlockwise from straight up.
    virtual void SetDirector(float rotate) = 0;
    virtual void SetMoveParticleCollisionEnable(bool enable) = 0;

    virtual void SetAnimationSpeed(float /*speed*/) {}
    virtual float GetRotate() const { return 0; }
};
