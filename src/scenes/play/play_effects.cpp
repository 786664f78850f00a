/*
 * Supplies the effects in two forms. The rings are templates, whose objects are made later from a
 * stored look. The flash, the shock wave and the celebration are built at once as children of the
 * object that they belong to, and wait there for a call to Emit or, for the celebration, for
 * activation. That starts a task which fires the confetti and then moves one spark emitter from
 * place to place.
 */
#include "scenes/play/play_effects.h"

#include "engine/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/ease.h"
#include "gameplay/feedback/circle_efx.h"
#include "scenes/kit/theme.h"
#include "scenes/play/layers.h"
#include "scenes/play/play_art.h"

using Theme::amber;
using Theme::coral;

namespace {

struct RingLook {
    // Just the pointer is copied into the template, so the text must outlive it, as a literal
    // does.
    const char* sprite;
    Color color;
    // World units across.
    float startSize;
    float endSize;
    float seconds;
};

Template Ring(std::string name, RingLook look) {
    // Takes the look by value, since it runs after Ring has returned.
    const auto build = [look](SceneObject& object) {
        auto& ring = object.Add<CircleEfx>();
        ring.startSize = look.startSize;
        ring.endSize = look.endSize;
        ring.totalTime = look.seconds;
        ring.sprite = PlayArt::AddSprite(object, "Sprite", look.sprite, 1, Layer::ring);
        ring.sprite->color = look.color;
    };
    return {std::move(name), build};
}

// A particle that stays on its object, and swells to `size` as it fades.
ParticleSystem& AddSwell(SceneObject& parent, std::string name, int layer, float size, float alpha) {
    ParticleSystem& swell = PlayArt::AddParticles(parent, std::move(name), layer);
    swell.space = ParticleSystem::Space::Local;
    swell.startSpeed = 0;
    swell.startSize = size;
    swell.sizeOverLife = [](float age) { return Eased(Ease::OutCubic, age); };
    swell.colorOverLife = Gradient::Between(Color::White(alpha), Color::White(0));
    return swell;
}

// One great burst over the finish, and then smaller ones all around it.
class Fireworks : public Component {
public:
    Ref<ParticleSystem> confetti;
    Ref<ParticleSystem> sparks;

private:
    void OnEnable() override { StartTask(Fire()); }

    Task Fire() {
        constexpr int rockets = 6;
        constexpr Vec2 sky{0, 4.5f};
        co_await NextFrame;
        confetti->Emit(110);
        for (int rocket = 0; rocket < rockets; ++rocket) {
            co_await Seconds(0.2f);
            // Steps of 140 degrees put successive rockets on different sides: 30, 170, 310, then
            // 90, 230 and 10 after whole turns are taken off. Sparks already in the air stay where
            // they are when the emitter moves, because AddParticles lets them live in world space.
            const float angle = 30 + 140 * static_cast<float>(rocket);
            sparks->Object().SetLocalPosition(sky + DirectionAt(angle) * Random::Float(2.5f, 4));
            // The palette must not be empty. With its five colours, the sixth rocket has the first
            // colour again.
            sparks->startColor = confetti->palette[rocket % confetti->palette.size()];
            sparks->Emit(36);
        }
    }
};

}  // namespace

Template PlayEffects::PlainRing() {
    return Ring("Plain ring", {"effects/ring", Color::Rgb(0xB9BFCC), 0.6f, 1.6f, 0.35f});
}

Template PlayEffects::PerfectRing(Color color) {
    return Ring("Perfect ring", {"effects/ring", color, 0.7f, 2.9f, 0.5f});
}

Template PlayEffects::StarRing() {
    return Ring("Star ring", {"effects/star_burst", amber, 1, 6.5f, 0.7f});
}

ParticleSystem& PlayEffects::AddColorFlash(SceneObject& player) {
    ParticleSystem& flash = AddSwell(player, "Colour flash", Layer::air, 13, 0.5f);
    flash.look = ParticleSystem::Look::Glow;
    return flash;
}

ParticleSystem& PlayEffects::AddShockWave(SceneObject& avatar, Color color) {
    ParticleSystem& wave = AddSwell(avatar, "Shock wave", Layer::ring, 9, 1);
    wave.sprite = Sprite::Load("effects/ring");
    wave.startColor = color;
    wave.startLifetime = 0.6f;
    return wave;
}

ParticleSystem& PlayEffects::AddCelebration(SceneObject& player) {
    ParticleSystem& confetti = PlayArt::AddBurst(player, "Celebration", {3, 20}, {0.14f, 0.3f}, {1.6f, 2.6f});
    confetti.sortingOrder = Layer::confetti;
    confetti.look = ParticleSystem::Look::Square;
    confetti.palette = {amber, coral, Color::Rgb(0x7FE8D0), Color::White(), Color::Rgb(0xB79BFF)};
    confetti.gravity = {0, -2.5f};
    // Switched off before the Fireworks are added, so that their OnEnable does not set them off
    // while the scene is being built.
    confetti.Object().SetActive(false);

    auto& fireworks = confetti.Object().Add<Fireworks>();
    fireworks.confetti = confetti;
    // A child of the confetti, so it is switched on and off with it, and the rocket positions are
    // relative to it.
    fireworks.sparks = PlayArt::AddBurst(confetti.Object(), "Sparks", {3, 6.5f}, {0.25f, 0.45f}, {0.7f, 1});
    fireworks.sparks->sprite = Sprite::Load("effects/sparkle");
    return confetti;
}
