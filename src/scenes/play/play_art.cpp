/*
 * Makes the named sprite and particle children that the scene's builders then adjust, and supplies
 * two curves for animation. AddBurst goes through AddParticles and then overrides part of it, so a
 * change to the shared defaults also reaches the bursts, save for the colour curve, which it
 * replaces.
 */
#include "scenes/play/play_art.h"

#include <cmath>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "scenes/play/layers.h"

namespace PlayArt {

SpriteRenderer& AddSprite(SceneObject& parent, std::string name, std::string_view path, float size, int layer) {
    auto& renderer = parent.AddChild(std::move(name)).Add<SpriteRenderer>();
    if (!path.empty()) renderer.sprite = Sprite::Load(path);
    renderer.size = Vec2(size);
    renderer.sortingOrder = layer;
    return renderer;
}

ParticleSystem& AddParticles(SceneObject& parent, std::string name, int layer) {
    auto& particles = parent.AddChild(std::move(name)).Add<ParticleSystem>();
    particles.sortingOrder = layer;
    particles.space = ParticleSystem::Space::World;
    particles.colorOverLife = {
        {{Color::White(0), 0}, {Color::White(), 0.12f}, {Color::White(), 0.6f}, {Color::White(0), 1}}};
    return particles;
}

ParticleSystem& AddBurst(SceneObject& parent, std::string name, FloatRange speed, FloatRange size, FloatRange seconds) {
    ParticleSystem& burst = AddParticles(parent, std::move(name), Layer::sparks);
    burst.shape = ParticleSystem::Shape::Circle;
    burst.radius = 0.2f;
    burst.look = ParticleSystem::Look::Diamond;
    burst.startSpeed = speed;
    burst.startSize = size;
    burst.startLifetime = seconds;
    burst.startRotation = {0, 360};
    burst.spin = {-360, 360};
    burst.drag = 3;
    burst.colorOverLife = {};
    // Stays near full size for long and then drops: 0.875 at half its life, 0.27 at nine tenths, 0
    // at the end.
    burst.sizeOverLife = [](float age) { return 1 - age * age * age; };
    return burst;
}

float Wave(float cycles) {
    return std::sin(2 * pi * cycles);
}

float Arc(float share) {
    // A parabola: a share of 0.25 gives 4 * 0.25 * 0.75 = 0.75. The clamping holds it at 0 outside
    // the range, where it would turn negative.
    return 4 * Clamp01(share) * (1 - Clamp01(share));
}

}  // namespace PlayArt
