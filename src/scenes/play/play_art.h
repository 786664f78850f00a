// The small tools that the builders of the play scene share.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/particle_system.h"

class SceneObject;
class SpriteRenderer;

namespace PlayArt {

// Particles that collide rebound from the colliders of this layer.
constexpr const char* decorationLayer = "Decoration Layer";

// Each of these makes a child of `parent`. Without a path the sprite is left for the road to choose.
SpriteRenderer& AddSprite(SceneObject& parent, std::string name, std::string_view path, float size, int layer);
// Particles that stay behind in the world, appear softly and fade away.
ParticleSystem& AddParticles(SceneObject& parent, std::string name, int layer);
// Particles that are thrown out all round, slow down and dwindle.
ParticleSystem& AddBurst(SceneObject& parent, std::string name, FloatRange speed, FloatRange size, FloatRange seconds);

// From -1 to 1, once round for each whole number.
float Wave(float cycles);
// From 0 up to 1 and down again, like a thrown ball.
float Arc(float share);

}  // namespace PlayArt
