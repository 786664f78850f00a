// Dresses the road's bare pieces with their paint, markers and labels.
#pragma once

#include <memory>

#include "scenes/play/theme_look.h"

class SceneObject;
struct RoadLook;
struct TileParts;

namespace RoadPieces {

// What every tile of a theme shares. A tile makes its parts as it comes to need them.
struct TileKit {
    ThemeLook theme;
    std::shared_ptr<const TileParts> parts;
};

TileKit MakeTileKit(const ThemeLook& theme);
void BuildTile(SceneObject& object, const TileKit& kit);
void BuildNarrowFrame(SceneObject& object, const RoadLook& look);
void BuildJumpEdge(SceneObject& object, const RoadLook& look);

}  // namespace RoadPieces
