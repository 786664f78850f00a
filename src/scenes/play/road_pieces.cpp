#include "scenes/play/road_pieces.h"

#include "engine/frame_time.h"
#include "engine/render/camera.h"
#include "engine/render/shape_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_mesh.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/road/map_child.h"
#include "gameplay/road/map_edges.h"
#include "scenes/kit/theme.h"
#include "scenes/play/decorations.h"
#include "scenes/play/layers.h"
#include "scenes/play/play_art.h"
#include "scenes/play/theme_look.h"

namespace {

using RoadGeometry::tileReach;

constexpr float tapMarkerSize = 0.72f;
constexpr float starSize = 1.1f;
// From the turn point to the middle of its label.
constexpr float labelDistance = 1.75f;

class StaysUpright : public Component {
    void OnAfterUpdate() override {
        if (const Camera* camera = Camera::Main()) Object().SetRotation(camera->Object().Rotation());
    }
};

// Throbs until the avatar gets there, and is gone once it has.
class StarMarker : public Component {
    void OnAfterUpdate() override {
        constexpr float pickUpUnits = 0.4f;
        const PlayerController* player = PlayerController::instance();
        if (!player) return;
        const float ahead = Object().Position().y - player->Object().Position().y;
        const float throb = 1 + 0.08f * PlayArt::Wave(static_cast<float>(Time::Now()) * 1.5f);
        Object().SetLocalScale(player->isCompleted ? 0 : throb * Clamp01(ahead / pickUpUnits));
    }
};

SceneObject& AddStar(SceneObject& tile) {
    SceneObject& star = PlayArt::AddSprite(tile, "Star", "effects/road_star", starSize, Layer::star).Object();
    auto& halo = star.Add<ShapeRenderer>().AddGlow({0, 0}, 1.7f * starSize, Theme::amber.WithAlpha(0.6f));
    halo.sortingOrder = Layer::decoration;
    star.Add<StaysUpright>();
    star.Add<StarMarker>();
    return star;
}

// Beside the road, where neither the marker nor the avatar covers it.
SceneObject& AddLabel(SceneObject& variant, Vec2 side) {
    SceneObject& object = variant.AddChild("Label");
    object.SetLocalPosition(side * labelDistance);
    object.Add<StaysUpright>();
    auto& label = object.Add<TextMesh>();
    label.sortingOrder = Layer::label;
    label.box = {1.8f, 0.9f};
    label.style = {.size = 0.5f, .weight = FontWeight::ExtraBold, .minSize = 0.26f, .letterSpacing = 0.04f};
    return object;
}

SceneObject& DressCorner(SceneObject& variant, const RoadLook& look, MapType from, MapType to) {
    RoadPaint::Piece(variant, look, [=](float inset) { return RoadGeometry::CornerOutline(from, to, 0, inset); });
    const Vec2 outside = glm::normalize(PlayerState::GetVelocity(from) - PlayerState::GetVelocity(to));
    return AddLabel(variant, outside);
}

void DressLedge(SceneObject& ledge, const RoadLook& look) {
    RoadPaint::Piece(ledge, look, RoadPaint::Strip(RoadGeometry::width, -tileReach));
    ledge.Get<SpriteRenderer>()->sortingOrder = Layer::jumpPad;
}

// Dots that lead the eye over the gap.
void AddFlightPath(SceneObject& jump) {
    auto& dots = jump.Add<ShapeRenderer>();
    dots.sortingOrder = Layer::roadPattern;
    for (const float y : {0.95f, 1.42f, 1.9f}) dots.AddDisc({0, y}, 0.07f, Color::White(0.45f));
}

void DressTerminal(SceneObject& variant, const RoadLook& look) {
    RoadPaint::Piece(variant, look, RoadPaint::Disc(RoadGeometry::terminalRadius));
    variant.Find("Sprite")->Get<SpriteRenderer>()->sortingOrder = Layer::tapMarker;
}

}  // namespace

void RoadPieces::BuildTile(SceneObject& object, const ThemeLook& theme) {
    using enum MapType;
    const RoadLook& look = theme.road;
    MapChild& tile = RoadGeometry::BuildTile(object);
    const auto variant = [&object](const char* name) -> SceneObject& { return *object.Find(name); };

    RoadPaint::Straight(*variant("normal").Find("Ground"), look, RoadGeometry::width);
    RoadPaint::Straight(*variant("small").Find("Ground"), look, RoadGeometry::narrowWidth);
    tile.upleftTap = DressCorner(variant("upleft"), look, UP, LEFTUP);
    tile.uprightTap = DressCorner(variant("upright"), look, UP, RIGHTUP);
    tile.leftupTap = DressCorner(variant("leftup"), look, LEFTUP, UP);
    tile.rightupTap = DressCorner(variant("rightup"), look, RIGHTUP, UP);
    DressLedge(variant("jump").Child(0), look);
    AddFlightPath(variant("jump"));
    tile.jumpTap = AddLabel(variant("jump"), {1, 0});
    DressTerminal(variant("start"), look);
    DressTerminal(variant("end"), look);
    AddGrove(variant("start"), theme);
    AddGrove(variant("end"), theme);

    tile.action = PlayArt::AddSprite(object, "Tap marker", {}, tapMarkerSize, Layer::tapMarker).Object();
    tile.star = AddStar(object);
}

void RoadPieces::BuildNarrowFrame(SceneObject& object, const RoadLook& look) {
    const MapCorner& frame = RoadGeometry::BuildNarrowFrame(object);
    RoadPaint::Piece(*frame.bottom, look, [](float inset) { return RoadGeometry::CapOutline(false, 0, inset); });
    RoadPaint::Piece(*frame.top, look, [](float inset) { return RoadGeometry::CapOutline(true, 0, inset); });
}

void RoadPieces::BuildJumpEdge(SceneObject& object, const RoadLook& look) {
    DressLedge(*RoadGeometry::BuildJumpEdge(object).child, look);
}
