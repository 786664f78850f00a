// The rings, flashes and confetti that answer a tap, a star, a change of colour and the finish.
#pragma once

#include "engine/color.h"
#include "engine/scene/template.h"

class ParticleSystem;

namespace PlayEffects {

Template PlainRing();
Template PerfectRing(Color color);
Template StarRing();

ParticleSystem& AddColorFlash(SceneObject& player);
// Built inactive. It goes off whenever it is activated.
ParticleSystem& AddCelebration(SceneObject& player);

}  // namespace PlayEffects
