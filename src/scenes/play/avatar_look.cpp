/*
 * Turns an avatar's look into working objects. The character gets its figure first, then its
 * particle bursts for running, jumping and crashing; the trail is built separately on an object of
 * its own. Both draw on the look's two colours, so they match.
 */
#include "scenes/play/avatar_look.h"

#include "engine/render/trail_renderer.h"
#include "gameplay/player/default_character.h"
#include "gameplay/player/player_trail.h"
#include "scenes/play/avatar_figure.h"
#include "scenes/play/layers.h"
#include "scenes/play/play_art.h"

namespace {

ParticleSystem& AddWake(SceneObject& object, const AvatarLook& look) {
    ParticleSystem& wake = PlayArt::AddBurst(object, "Wake", {0.5f, 2}, {0.18f, 0.34f}, {0.5f, 0.8f});
    wake.sprite = Sprite::Load("effects/" + look.trail.sprite);
    wake.palette = {look.color, look.secondColor};
    wake.rate = 16;
    return wake;
}

}  // namespace

void BuildCharacter(SceneObject& object, const AvatarLook& look) {
    auto& character = object.Add<DefaultCharacter>();
    object.Add<AvatarFigure>(character, look);
    // A look without a trail sprite, such as the kite's, gets no wake, and `moveParticle` is not
    // assigned here.
    if (!look.trail.sprite.empty()) character.moveParticle = AddWake(object, look);

    character.jumpParticle = PlayArt::AddBurst(object, "Jump sparks", {3, 6}, {0.16f, 0.3f}, {0.35f, 0.6f});
    character.jumpParticle->sprite = Sprite::Load("effects/sparkle");
    character.jumpParticle->palette = {look.secondColor, Color::White()};
    character.jumpParticle->collisionLayer = PlayArt::decorationLayer;
    character.jumpParticleEmit = 14;

    character.deadParticle = PlayArt::AddBurst(object, "Shards", {2, 16}, {0.14f, 0.44f}, {0.8f, 1.5f});
    // The first colour fills two of the four entries, to give it more weight than the second
    // colour or white.
    character.deadParticle->palette = {look.color, look.color, look.secondColor, Color::White()};
}

void BuildTrail(SceneObject& object, const AvatarLook& look) {
    auto& line = object.Add<TrailRenderer>();
    line.sortingOrder = Layer::trail;
    line.time = look.trail.seconds;
    line.startWidth = look.trail.startWidth;
    line.endWidth = look.trail.endWidth;
    const Color middle = Lerp(look.color, look.secondColor, 0.5f);
    // The line fades as it ages: opaque at the avatar, 0.55 halfway in the blended colour, and
    // clear at the far end.
    line.gradient = {{{look.color, 0}, {middle.WithAlpha(0.55f), 0.5f}, {look.secondColor.WithAlpha(0), 1}}};
    object.Add<DefaultTrail>();
}
