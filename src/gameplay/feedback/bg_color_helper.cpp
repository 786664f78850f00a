/*
 * Holds the current background and light colours and steps through the skin's lists as hits are
 * counted. Init loads the lists and ResetColor shows the defaults; both first kill the tweens
 * targeted at the instance, so a change still waiting cannot paint over the new colours.
 * GoToNextColor decides when a change is due, and ChangeColor then schedules a particle burst
 * followed by the recolouring.
 */
#include "gameplay/feedback/bg_color_helper.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/road/map_regenaration.h"

namespace {

constexpr float burstDelaySeconds = 0.01f;
// The share of a change for which the burst comes before the colours.
constexpr float burstLeadShare = 0.35f;

}  // namespace

void BGColorHelper::OnStart() {
    nextIndexColor = 0;
    ResetColor(animateTime);
}

void BGColorHelper::Init(const std::vector<Color>& bgs, const std::vector<Color>& lights, ParticleSystem* particleMap) {
    BGColorHelper* self = instance();
    if (!self) return;
    // Both lists are needed to replace the colours; if either is empty the old ones stay, and only
    // the beat particles are swapped.
    if (!bgs.empty() && !lights.empty()) {
        Tweens::Kill(*self);
        self->bgColors = bgs;
        self->lightColors = lights;
        self->nextIndexColor = 0;
        self->SetBackground(bgs.front());
        self->TintLights(GetColor(0), 3 * self->animateTime);
    }
    self->UseBeatParticles(particleMap);
}

void BGColorHelper::ResetColor(float time) {
    BGColorHelper* self = instance();
    if (!self) return;
    Tweens::Kill(*self);
    self->BindLight();
    self->SetBackground(self->colorBackgroundDefault);
    self->TintLights(self->colorLightDefault.WithAlpha(self->alphaLight), time);
    self->UseBeatParticles(nullptr);
}

void BGColorHelper::GoToNextColor(bool force) {
    BGColorHelper* self = instance();
    if (!self) return;
    ++self->noteCount;
    if (self->bgColors.empty()) return;
    // With 10 notes to a change, the remainder must be 9, so the ninth hit after a change passes.
    if (!force && std::fmod(self->noteCount, self->notesToChangeColor) != self->notesToChangeColor - 1) return;
    // Without a light this turn only looks for one. The count is not reset, so an unforced change
    // waits for the next matching remainder.
    if (!self->targetLight) return self->BindLight();
    self->ChangeColor();
}

void BGColorHelper::ChangeColor() {
    noteCount = 0;
    // Init already shows entry 0, so the first change takes entry 1. With three backgrounds the
    // order is 1, 2, 0, 1.
    const int index = ++nextIndexColor % static_cast<int>(bgColors.size());
    if (particleColor && index < std::ssize(lightColors)) {
        particleColor->startLifetime = animateTime;
        particleColor->startColor = lightColors[index];
    }

    const auto burst = [this] {
        if (particleColor) particleColor->Emit(particleColorEmit);
    };
    const auto recolour = [this, index] {
        SetBackground(bgColors[index]);
        TintLights(GetColor(index), animateTime);
    };
    Tweens::After(*this, burstDelaySeconds, burst).Unscaled().Target(*this);
    // With an `animateTime` of 0.3 the burst comes after 0.01 s and the colours after 0.01 + 0.35
    // * 0.3 = 0.115 s.
    Tweens::After(*this, burstDelaySeconds + burstLeadShare * animateTime, recolour).Unscaled().Target(*this);
}

void BGColorHelper::EmitParticle(int emitCount) {
    if (instance() && instance()->currParticleOnBeat) instance()->currParticleOnBeat->Emit(emitCount);
}

Color BGColorHelper::GetColor(int index) {
    const BGColorHelper* self = instance();
    // The light list may be shorter than the background list; the lights then fade to transparent
    // black.
    if (!self || index < 0 || index >= std::ssize(self->lightColors)) return Color::Black(0);
    return self->lightColors[index].WithAlpha(self->alphaLight);
}

std::array<Color, 2> BGColorHelper::GetColor() {
    const BGColorHelper* self = instance();
    if (!self) return {Color::Black(0), Color::Black(0)};
    return {self->background, self->targetLight ? self->targetLight->color : Color::Black(0)};
}

void BGColorHelper::BindLight() {
    const MapRegenaration* road = MapRegenaration::instance();
    targetLight = road && road->player ? road->player->dynLight : nullptr;
}

void BGColorHelper::SetBackground(Color color) {
    // Kept even when neither camera nor sprite is set, because GetColor() reports it.
    background = color;
    if (targetCamera) targetCamera->backgroundColor = color;
    if (targetSprite) targetSprite->color = color;
}

void BGColorHelper::TintLights(Color color, float seconds) {
    if (targetLight) Tweens::Tint(*targetLight, color, seconds).Target(*this);
    if (targetLightFake) Tweens::Tint(*targetLightFake, color, seconds).Target(*this);
}

void BGColorHelper::UseBeatParticles(ParticleSystem* particles) {
    // The default system is left playing when a skin's own one takes over.
    if (currParticleOnBeat && currParticleOnBeat != defaultParticleOnBeat) currParticleOnBeat->Stop();
    currParticleOnBeat = particles ? particles : defaultParticleOnBeat.Get();
    if (currParticleOnBeat) currParticleOnBeat->Play();
}
