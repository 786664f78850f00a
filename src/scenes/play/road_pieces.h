// Dresses the road's bare pieces with their paint, markers and labels.
#pragma once

class SceneObject;
struct RoadLook;
struct ThemeLook;

namespace RoadPieces {

void BuildTile(SceneObject& object, const ThemeLook& theme);
void BuildNarrowFrame(SceneObject& object, const RoadLook& look);
void BuildJumpEdge(SceneObject& object, const RoadLook& look);

}  // namespace RoadPieces
