/*
 * Gives the end pieces the current skin's sprites and places them along the tile's local y axis:
 * the near cap at 0, the far cap or edge at the given size.
 */
#include "gameplay/road/map_edges.h"

#include "gameplay/road/map_sprites.h"
#include "gameplay/sprite_extensions.h"
#include "gameplay/transform_extensions.h"

void MapCorner::SetSize(float size) {
    RendererOf(bottom->Child(0)).sprite = MapSprites::Current().smallStartSprites;
    RendererOf(top->Child(0)).sprite = MapSprites::Current().smallEndSprites;
    TransformExtensions::SetLocalY(*bottom, 0);
    TransformExtensions::SetLocalY(*top, size);
}

void MapJumpBorder::SetSize(float size) {
    RendererOf(*child).sprite = MapSprites::Current().jumpEndSprites;
    TransformExtensions::SetLocalY(*child, size);
}
