// Makes the particles of a burst home in on a target.
#pragma once

#include "base/event.h"
#include "engine/geometry.h"
#include "engine/scene/component.h"

class ParticleSystem;
struct Particle;

class ParticleLockAt : public Component {
public:
    static constexpr float defaultSeconds = 0.3f;

    // Each frame emits more than the last, up to `count` (held to 4 … 32). `onDone` runs once the last has had its
    // life.
    void Emit(int count, float timeAnimation = defaultSeconds, const SceneObject* from = nullptr, Action onDone = {});

    Ref<SceneObject> target;
    // Simulates in local space. The one on its own object unless set.
    Ref<ParticleSystem> mSystem;
    // Units a second at the end of a particle's life.
    float mDrift = 10;
    float mTimeScale = 1;
    // The system's longest lifetime unless set.
    float mStartLifeTime = 0;
    // Turns each particle towards the target, plus `deltaAngle` degrees.
    bool isRotation = false;
    float deltaAngle = 90;

private:
    void OnCreate() override;
    void OnAfterUpdate() override;

    void Steer(Particle& particle, Vec2 goal) const;
};
