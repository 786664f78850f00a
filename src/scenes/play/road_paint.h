// Paints the pieces of the road from the outlines that the road check tests, and so is sharp at any size.
#pragma once

#include <functional>

#include "engine/color.h"
#include "scenes/play/road_geometry.h"

struct RoadLook {
    // What runs along the straight pieces.
    enum class Pattern { None, Dashes, Planks, Facets, Rails };

    Color surface;
    Color rim;
    // World units.
    float rimWidth = 0;
    Pattern pattern = Pattern::None;
    Color patternColor;
};

namespace RoadPaint {

// A piece's outline in its object's units, with its sides moved inwards by `inset`.
using Shape = std::function<RoadGeometry::Outline(float inset)>;

// Gives the object a shadow, a rim and a surface.
void Piece(SceneObject& object, const RoadLook& look, const Shape& shape);
// Reaches from `bottom` to one unit above it.
Shape Strip(float width, float bottom);
Shape Disc(float radius);

// For an object that is one unit long and stretched to the length of its piece.
void Straight(SceneObject& object, const RoadLook& look, float width);

}  // namespace RoadPaint
