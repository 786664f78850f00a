// The rings, flashes and confetti that answer a tap, a star, a change of colour, a crash and the finish.
#pragma once

#include "engine/color.h"
#include "engine/scene/template.h"

class ParticleSystem;

namespace PlayEffects {

Template PlainRing();
Template PerfectRing(Color color);
Template StarRing();

// Each of these two shows once for every particle that it is told to emit.
ParticleSystem& AddColorFlash(SceneObject& player);
ParticleSystem& AddShockWave(SceneObject& avatar, Color color);
// Built inactive. It goes off whenever it is activated.
ParticleSystem& AddCelebration(SceneObject& player);

}  // namespace PlayEffects
