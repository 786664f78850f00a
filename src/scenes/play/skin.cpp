// Makes the templates, colours and particles of a road's skin from a theme.
#include "engine/scene/scene_object.h"
#include "scenes/play/decorations.h"
#include "scenes/play/layers.h"
#include "scenes/play/play_art.h"
#include "scenes/play/play_effects.h"
#include "scenes/play/road_pieces.h"
#include "scenes/play/theme_look.h"

namespace {

// Fills a box of 22 by 34 units with slowly turning particles. Sprite, colours, size and wind come
// from the theme, the rest is the same for all themes.
ParticleSystem& AddAir(SceneObject& air, const ThemeLook& theme) {
    const AirLook& look = theme.air;
    ParticleSystem& particles = PlayArt::AddParticles(air, "Air of " + theme.id, Layer::air);
    if (!look.sprite.empty()) particles.sprite = Sprite::Load(look.sprite);
    particles.palette = look.colors;
    particles.startSize = look.size;
    particles.shape = ParticleSystem::Shape::Box;
    particles.boxSize = {22, 34};
    particles.startSpeed = {0.2f, 1};
    particles.startLifetime = {1.8f, 3};
    particles.startRotation = {0, 360};
    particles.spin = {-90, 90};
    // Against a drag of one, the speed settles at the pull.
    particles.drag = 1;
    particles.gravity = look.wind;
    // With lifetimes of at most 3 seconds, this rate alone keeps no more than 40 × 3 = 120
    // particles alive, which leaves 70 of the limit below for bursts.
    particles.rate = 40;
    // A long streak asks for hundreds with every tap.
    particles.maxParticles = 190;
    // Starts with the air already filled, instead of empty until the first particles have spread.
    particles.prewarm = true;
    return particles;
}

}  // namespace

MapPrefab BuildSkin(const ThemeLook& look, SceneObject& air) {
    // Joins a builder and its look into a named template. The inner function copies both, so the
    // template can build after this call has returned; only `piece` itself refers to `look`.
    const auto piece = [&look](const std::string& name, auto build, auto pieceLook) {
        return Template(std::string(MapPrefab::pieceNameMark) + " " + look.id + " " + name,
                        [=](SceneObject& object) { build(object, pieceLook); });
    };
    // BuildDecoration takes a third argument, the kind. This fixes it, so that the result has the
    // two parameters that `piece` passes to a builder.
    const auto decoration = [](int kind) {
        return [kind](SceneObject& object, const ThemeLook& theme) { BuildDecoration(object, theme, kind); };
    };
    MapPrefab skin{
        .name = look.id,
        .path = look.folder,
        .childPrefab = piece("tile", RoadPieces::BuildTile, RoadPieces::MakeTileKit(look)),
        .cornerPrefab = piece("frame", RoadPieces::BuildNarrowFrame, look.road),
        .jumpPrefab = piece("edge", RoadPieces::BuildJumpEdge, look.road),
        .trashObjPrefabs = {piece("decoration 00", decoration(0), look), piece("decoration 01", decoration(1), look)},
        .normalEfxPrefab = PlayEffects::PlainRing(),
        .perfectEfxPrefab = PlayEffects::PerfectRing(look.perfectRing),
        .particle = AddAir(air, look)};
    // Both lists grow together, so one index gives the background and the light of the same mood.
    for (const ThemeLook::Mood& mood : look.moods) {
        skin.bgColors.push_back(Color::Rgb(mood.background));
        skin.lightColors.push_back(Color::Rgb(mood.light));
    }
    return skin;
}
