// The shape of the road. The road check and the art both follow it, so nobody falls while visibly on the road.
#pragma once

#include <string>
#include <vector>

#include "engine/geometry.h"
#include "gameplay/level/player_state.h"

class MapCorner;
class MapJumpBorder;
class SceneObject;

// World units. Corners lie unturned; every other piece points up and is turned onto its heading by the road.
namespace RoadGeometry {

constexpr float width = 1.4f;
constexpr float narrowWidth = 1;
// A turn or jump tile reaches this far from its point, both ways, and the straight pieces fill the rest.
constexpr float tileReach = 0.5f;
// The frame of a narrow stretch tapers over this length at either end.
constexpr float capLength = 0.5f;
// Of the round start and end tiles.
constexpr float terminalRadius = 1.3f;
// The side of the square, centred on the turn point, that a corner's sprite fills.
constexpr float cornerSpriteSize = 2;
// The colliders reach this far beyond the outlines, which also closes the joints between pieces.
constexpr float grace = 0.05f;

using Outline = std::vector<Vec2>;

// A margin grows an outline all round; an inset only moves its two sides inwards.
// Around the turn point: two legs cut off square, with a round outside and a sharp inside.
Outline CornerOutline(MapType from, MapType to, float margin = 0, float inset = 0);
// From the full width at y = 0 to the narrow one at `capLength`, or at minus `capLength` for the top cap.
Outline CapOutline(bool isTop, float margin = 0, float inset = 0);

// These give an object its children, its colliders, and SpriteRenderers that cover the road exactly. The markers,
// labels, sorting orders and shadows are left to the caller, who may add children to any variant but "normal".
// A tile's variant, hidden, by its name:
//   normal, small  the sprite is `width` or `narrowWidth` wide and is stretched up from the tile's position
//   jump           `width` by 2 × `tileReach`, centred; the gap begins at its top
//   corners        `cornerSpriteSize` square, centred
//   start, end     2 × `terminalRadius` square, centred
SceneObject& BuildVariant(SceneObject& tile, const std::string& name);
// Each cap's sprite is `width` by `capLength`: the bottom one narrows upwards, the top one widens.
MapCorner& BuildNarrowFrame(SceneObject& object);
// `width` by 2 × `tileReach`, centred; the gap ends at its bottom. A jump tapped anywhere in the perfect band comes
// down on it or beyond it.
MapJumpBorder& BuildJumpEdge(SceneObject& object);

}  // namespace RoadGeometry
