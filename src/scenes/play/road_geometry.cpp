/*
 * Builds the pieces of the road, each with sprites of the exact size and colliders that are larger
 * by `grace`, and gives the outlines by which art can be drawn to the same shape. The caps take
 * their colliders straight from CapOutline. A corner's colliders are put together separately from
 * convex parts, so a change to the shape in CornerOutline has to be repeated in BuildCorner.
 */
#include "scenes/play/road_geometry.h"

#include <cmath>
#include <string>

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/road/map_edges.h"

namespace RoadGeometry {
namespace {

constexpr int arcSegments = 8;
constexpr Vec2 centre{0.5f, 0.5f};
constexpr Vec2 bottomEdge{0.5f, 0};
constexpr Vec2 topEdge{0.5f, 1};
constexpr Vec2 jumpTileSize{width, 2 * tileReach};

Collider& AddGround(SceneObject& object, const char* tag = PlayerController::roadTag) {
    auto& ground = object.Add<Collider>();
    ground.layer = PlayerController::roadLayer;
    ground.tag = tag;
    return ground;
}

void AddSprite(SceneObject& object, Vec2 size, Vec2 pivot = centre) {
    auto& sprite = object.Add<SpriteRenderer>();
    sprite.size = size;
    sprite.pivot = pivot;
}

// One unit long, for the tile to stretch.
void AddStretchedGround(SceneObject& variant, float pieceWidth) {
    // Grace is added to the width alone: 1.4 becomes 1.5. Along the length it would be stretched
    // with the tile. The offset makes the box run from 0 to 1, so that it grows upwards from the
    // tile's position.
    AddGround(variant.AddChild("Ground")).SetBox({pieceWidth + 2 * grace, 1}, {0, 0.5f});
}

void BuildNormal(SceneObject& variant) {
    AddStretchedGround(variant, width);
    AddSprite(variant.AddChild("Sprite"), {width, 1}, bottomEdge);
}

void BuildSmall(SceneObject& variant) {
    AddSprite(variant.AddChild("Sprite"), {narrowWidth, 1}, bottomEdge);
    AddStretchedGround(variant, narrowWidth);
}

void BuildLedge(SceneObject& object) {
    AddSprite(object, jumpTileSize);
    AddGround(object, PlayerController::jumpTag).SetBox(jumpTileSize + 2 * grace);
}

// A collider must be convex, so a corner has one for each leg and one for the bend.
void BuildCorner(SceneObject& variant, MapType from, MapType to) {
    constexpr float half = width / 2 + grace;
    AddSprite(variant.AddChild("Sprite"), Vec2(cornerSpriteSize));
    AddGround(variant).SetCircle(half);
    // Both legs point away from the turn point, hence the minus for the heading by which the road
    // comes in. Each is a box from the point out to 0.55, with 0.75 to either side, provided that
    // the velocities have a length of 1. The circle fills the wedge left between them on the
    // outside.
    for (const Vec2 leg : {-PlayerState::GetVelocity(from), PlayerState::GetVelocity(to)}) {
        const Vec2 side = Vec2(leg.y, -leg.x) * half;
        const Vec2 end = leg * (tileReach + grace);
        AddGround(variant).SetPolygon({side, end + side, end - side, -side});
    }
}

void BuildTerminal(SceneObject& variant) {
    AddGround(variant.AddChild("Ground"), PlayerController::terminalTag).SetCircle(terminalRadius + grace);
    AddSprite(variant.AddChild("Sprite"), Vec2(2 * terminalRadius));
}

SceneObject& BuildCap(SceneObject& frame, bool isTop) {
    SceneObject& cap = frame.AddChild(isTop ? "top" : "bottom");
    // The pivot lies on the wide end, so the top cap hangs down from its position and the bottom
    // one rises from it.
    AddSprite(cap.AddChild("Sprite"), {width, capLength}, isTop ? topEdge : bottomEdge);
    AddGround(cap).SetPolygon(CapOutline(isTop, grace));
    return cap;
}

}  // namespace

Outline CornerOutline(MapType from, MapType to, float margin, float inset) {
    const Vec2 in = PlayerState::GetVelocity(from);
    const Vec2 out = PlayerState::GetVelocity(to);
    const float half = width / 2 + margin - inset;
    // The inset is left out here, so a rim follows the sides and does not close across the ends
    // where the next piece joins.
    const float reach = tileReach + margin;

    // From the middle of each leg to its edge on the outside of the bend.
    const float turn = SignedAngle(AngleOf(out) - AngleOf(in));
    // With a heading of 90 and a turn of 45, this is 0: the arc then runs from 0 to 45 degrees,
    // from the outside of one leg to that of the other.
    const float outward = AngleOf(in) + (turn > 0 ? -90.0f : 90.0f);
    const Vec2 inSide = DirectionAt(outward) * half;
    const Vec2 outSide = DirectionAt(outward + turn) * half;
    // Where the inner edges of the two legs meet. At a turn of 45 degrees that is 0.7 / cos(22.5),
    // about 0.758 from the point. A half turn would make the cosine 0, so turns must stay below
    // it.
    const Vec2 innerCorner = -DirectionAt(outward + turn / 2) * half / std::cos(Radians(turn / 2));

    Outline outline{out * reach + outSide, out * reach - outSide, innerCorner, -in * reach - inSide,
                    -in * reach + inSide};
    // Both ends are included, which gives nine points. They carry on from the incoming leg's outer
    // edge and lead back to the first point, so the outline goes round once without crossing
    // itself.
    for (int i = 0; i <= arcSegments; ++i) {
        outline.push_back(DirectionAt(outward + turn * static_cast<float>(i) / arcSegments) * half);
    }
    return outline;
}

Outline CapOutline(bool isTop, float margin, float inset) {
    const float wide = width / 2 + margin - inset;
    const float narrow = narrowWidth / 2 + margin - inset;
    // Turns the same shape upside down for the top cap. With a margin of 0.05 the bottom one runs
    // from -0.05 to 0.55 in height and narrows from 0.75 to 0.55 on either side.
    const float inwards = isTop ? -1.0f : 1.0f;
    const float wideY = -margin * inwards;
    const float narrowY = (capLength + margin) * inwards;
    return {{-wide, wideY}, {wide, wideY}, {narrow, narrowY}, {-narrow, narrowY}};
}

SceneObject& BuildVariant(SceneObject& tile, const std::string& name) {
    using enum MapType;
    SceneObject& variant = tile.AddChild(name);
    variant.SetActive(false);
    if (name == "normal") BuildNormal(variant);
    if (name == "small") BuildSmall(variant);
    if (name == "jump") BuildLedge(variant.AddChild("Sprite"));
    // The name of a corner gives the heading in and then the heading out. A name that matches none
    // of these leaves an empty, hidden child.
    if (name == "upleft") BuildCorner(variant, UP, LEFTUP);
    if (name == "upright") BuildCorner(variant, UP, RIGHTUP);
    if (name == "leftup") BuildCorner(variant, LEFTUP, UP);
    if (name == "rightup") BuildCorner(variant, RIGHTUP, UP);
    if (name == "start" || name == "end") BuildTerminal(variant);
    return variant;
}

MapCorner& BuildNarrowFrame(SceneObject& object) {
    auto& frame = object.Add<MapCorner>();
    frame.bottom = BuildCap(object, false);
    frame.top = BuildCap(object, true);
    return frame;
}

MapJumpBorder& BuildJumpEdge(SceneObject& object) {
    auto& edge = object.Add<MapJumpBorder>();
    edge.child = object.AddChild("Sprite");
    BuildLedge(*edge.child);
    return edge;
}

}  // namespace RoadGeometry
