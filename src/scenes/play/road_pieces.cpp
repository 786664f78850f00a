/*
 * Paints the bare pieces that RoadGeometry builds with the look of a theme, and adds the star,
 * label, tap marker and groves that belong to a tile. MakeTileKit packs the functions that make a
 * tile's parts into one shared TileParts, and BuildTile hands it to the tile's MapChild without
 * building a piece yet. When the variant function later runs, it builds the geometry by name, and
 * DressVariant chooses the paint by that same name. The random numbers in partDraws join the two
 * moments: they are drawn with the tile and read when a start or an end is dressed.
 */
#include "scenes/play/road_pieces.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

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

// Takes over the main camera's rotation after each update, so that a child of a turned piece still
// looks level on the screen. Without a main camera it keeps the rotation it had.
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
        // Full size while the avatar is at least 0.4 units below, then shrinking: at 0.2 units,
        // 0.2 / 0.4 gives half size. Level with the avatar or behind it the clamp gives 0, so the
        // star is hidden by its scale while its object stays.
        Object().SetLocalScale(player->isCompleted ? 0 : throb * Clamp01(ahead / pickUpUnits));
    }
};

SceneObject& AddStar(SceneObject& tile) {
    SceneObject& star = PlayArt::AddSprite(tile, "Star", "effects/road_star", starSize, Layer::star).Object();
    // The glow sits on the star's own object, so the scale that StarMarker sets shrinks the halo
    // together with the sprite.
    auto& halo = star.Add<ShapeRenderer>().AddGlow({0, 0}, 1.7f * starSize, Theme::amber.WithAlpha(0.6f));
    halo.sortingOrder = Layer::decoration;
    star.Add<StaysUpright>();
    star.Add<StarMarker>();
    return star;
}

// Beside the road, where neither the marker nor the avatar covers it.
SceneObject& AddLabel(SceneObject& variant, Vec2 side) {
    SceneObject& object = variant.AddChild("Label");
    // LabelSide gives a vector of length one, so the distance is the same for each variant: a
    // jump's {1, 0} becomes {1.75, 0}.
    object.SetLocalPosition(side * labelDistance);
    object.Add<StaysUpright>();
    auto& label = object.Add<TextMesh>();
    label.sortingOrder = Layer::label;
    label.box = {1.8f, 0.9f};
    label.style = {.size = 0.5f, .weight = FontWeight::ExtraBold, .minSize = 0.26f, .letterSpacing = 0.04f};
    return object;
}

struct Corner {
    MapType from;
    MapType to;
};

// The name holds the direction of entry and then that of exit: "upleft" comes in by UP and leaves
// by LEFTUP. Callers also use the empty result as the test for a variant that is no corner.
std::optional<Corner> CornerNamed(const std::string& name) {
    using enum MapType;
    if (name == "upleft") return Corner{UP, LEFTUP};
    if (name == "upright") return Corner{UP, RIGHTUP};
    if (name == "leftup") return Corner{LEFTUP, UP};
    if (name == "rightup") return Corner{RIGHTUP, UP};
    return std::nullopt;
}

// On the outside of a corner, and to the right of a jump.
Vec2 LabelSide(const std::string& variant) {
    const std::optional<Corner> corner = CornerNamed(variant);
    if (!corner) return {1, 0};
    // Entry minus exit points away from the side that the road turns to. The two velocities must
    // differ, since a zero vector can't be normalized; CornerNamed pairs two different directions
    // in each case.
    return glm::normalize(PlayerState::GetVelocity(corner->from) - PlayerState::GetVelocity(corner->to));
}

void DressCorner(SceneObject& variant, const RoadLook& look, Corner corner) {
    // The shape captures the corner by value, so it doesn't lean on the locals of this call.
    RoadPaint::Piece(variant, look,
                     [=](float inset) { return RoadGeometry::CornerOutline(corner.from, corner.to, 0, inset); });
}

// Serves both the ledge inside a jump tile and the separate jump edge, so that the two look the
// same. The ledge must already have a SpriteRenderer, which is moved to the layer of the jump
// pads.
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

// Those of the start, then those of the end.
void DrawGroves(const ThemeLook& theme, std::vector<float>& draws) {
    // Appends, so the vector should come in empty. DressVariant counts on groveSize numbers from
    // each draw: the start reads from index 0, the end from index groveSize.
    for (int terminal = 0; terminal < 2; ++terminal) std::ranges::copy(DrawGrove(theme), std::back_inserter(draws));
}

// A variant whose name matches none of these cases keeps its geometry without paint. The draws are
// read only for a start or an end, and must then hold both groves.
void DressVariant(SceneObject& variant, const ThemeLook& theme, std::span<const float> draws) {
    const RoadLook& look = theme.road;
    const std::string& name = variant.name;
    if (name == "normal") RoadPaint::Straight(*variant.Find("Ground"), look, RoadGeometry::width);
    if (name == "small") RoadPaint::Straight(*variant.Find("Ground"), look, RoadGeometry::narrowWidth);
    if (const std::optional<Corner> corner = CornerNamed(name)) DressCorner(variant, look, *corner);
    if (name == "jump") {
        // Relies on RoadGeometry making the ledge the first child of a jump.
        DressLedge(variant.Child(0), look);
        AddFlightPath(variant);
    }
    if (name == "start" || name == "end") {
        DressTerminal(variant, look);
        AddGrove(variant, theme, draws.subspan(name == "start" ? 0 : groveSize, groveSize));
    }
}

}  // namespace

RoadPieces::TileKit RoadPieces::MakeTileKit(const ThemeLook& theme) {
    auto parts = std::make_shared<TileParts>();
    // The theme is captured by copy because the tiles keep the parts through a shared pointer,
    // long after the caller's reference may have ended.
    parts->variant = [theme](SceneObject& tile, const std::string& name) -> SceneObject& {
        SceneObject& variant = RoadGeometry::BuildVariant(tile, name);
        std::vector<float>& draws = Ref(tile.Get<MapChild>())->partDraws;
        // A tile set up again has spent those it was cloned with.
        if ((name == "start" || name == "end") && draws.empty()) DrawGroves(theme, draws);
        // For names other than the two ends the draws may be empty, as nothing is sliced from
        // them.
        DressVariant(variant, theme, draws);
        return variant;
    };
    parts->label = [](SceneObject& variant) -> SceneObject& { return AddLabel(variant, LabelSide(variant.name)); };
    parts->tapMarker = [](SceneObject& tile) -> SceneObject& {
        return PlayArt::AddSprite(tile, "Tap marker", {}, tapMarkerSize, Layer::tapMarker).Object();
    };
    parts->star = AddStar;
    // From here on the parts are shared as const, so no tile can change them for the others.
    return {.theme = theme, .parts = std::move(parts)};
}

void RoadPieces::BuildTile(SceneObject& object, const TileKit& kit) {
    auto& tile = object.Add<MapChild>();
    tile.parts = kit.parts;
    // The groves of the start and of the end, whatever the tile becomes, so that the random choices of the road
    // around it are those of its seed.
    DrawGroves(kit.theme, tile.partDraws);
}

void RoadPieces::BuildNarrowFrame(SceneObject& object, const RoadLook& look) {
    // The frame's two caps are painted as separate pieces; the flag chooses the outline of the
    // bottom or of the top.
    const MapCorner& frame = RoadGeometry::BuildNarrowFrame(object);
    RoadPaint::Piece(*frame.bottom, look, [](float inset) { return RoadGeometry::CapOutline(false, 0, inset); });
    RoadPaint::Piece(*frame.top, look, [](float inset) { return RoadGeometry::CapOutline(true, 0, inset); });
}

void RoadPieces::BuildJumpEdge(SceneObject& object, const RoadLook& look) {
    DressLedge(*RoadGeometry::BuildJumpEdge(object).child, look);
}
