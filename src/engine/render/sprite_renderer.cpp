/*
 * Places the sprite's rectangle so that its pivot falls on the object's origin, then draws it
 * there.
 */
#include "engine/render/sprite_renderer.h"

Rect SpriteRenderer::Area() const {
    const Vec2 drawn = size == Vec2(0) ? sprite.Size() * unitScale : size;
    // A size of (2, 4) with the pivot (0.5, 0) starts at (-1, 0).
    return {-drawn * pivot.value_or(sprite.Pivot()), drawn};
}

void SpriteRenderer::Draw(DrawContext& context) {
    sprite.Draw(context, Area(), color, {.borderScale = sliced ? unitScale : 0, .seamless = true});
}
