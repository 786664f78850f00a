/*
 * Emits a growing burst and pulls its particles to the target after each update. Emit drives the
 * system through a tween, while OnAfterUpdate moves the live particles by hand, faster as they
 * age, and ends those that arrive.
 */
#include "flow/gift/particle_lock_at.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/frame_time.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace {

constexpr int fewestAtPeak = 4;
constexpr int mostAtPeak = 32;
constexpr float arrivalDistance = 0.05f;

}  // namespace

void ParticleLockAt::OnCreate() {
    if (!mSystem) mSystem = Object().Get<ParticleSystem>();
    if (mStartLifeTime <= 0) mStartLifeTime = mSystem->startLifetime.max;
}

void ParticleLockAt::Emit(int count, float timeAnimation, const SceneObject* from, Action onDone) {
    if (from) Object().SetPosition(from->Position());
    const auto peak = static_cast<float>(std::clamp(count, fewestAtPeak, mostAtPeak));
    // Each step emits the whole part of the value: 7.5 gives 7 particles.
    Tweens::Value(*this, 0, peak, timeAnimation, [this](float value) {
        mSystem->Emit(static_cast<int>(value));
    }).OnComplete([this, onDone = std::move(onDone)] { Tweens::After(*this, mStartLifeTime, onDone).Unscaled(); });
}

void ParticleLockAt::OnAfterUpdate() {
    if (!target || mSystem->ParticleCount() == 0) return;
    // Relative to this object, because the particles' positions are local.
    const Vec2 goal = Vec2(target->Position() - Object().Position());
    for (Particle& particle : mSystem->Particles()) Steer(particle, goal);
}

void ParticleLockAt::Steer(Particle& particle, Vec2 goal) const {
    const float lifetime = mStartLifeTime * mTimeScale;
    if (particle.remainingLifetime >= lifetime) return;
    const float age = (lifetime - particle.remainingLifetime) / lifetime;
    // Halfway through its life, at a drift of 10 and a frame of 0.02 seconds, a particle may move
    // 0.1 units.
    const float stride = age * mDrift * Time::Delta();

    const float distance = glm::length(goal - particle.position);
    // Stops at the goal rather than passing it, which also avoids dividing by a zero distance.
    particle.position = distance <= stride ? goal : Lerp(particle.position, goal, stride / distance);
    const Vec2 rest = goal - particle.position;
    if (isRotation) {
        const float heading = glm::degrees(std::atan2(rest.y, rest.x)) + deltaAngle;
        particle.rotation = Lerp(particle.rotation, heading, std::clamp(stride, 0.f, 1.f));
    }
    if (glm::length(rest) < arrivalDistance) particle.remainingLifetime = -0.01f;
}
