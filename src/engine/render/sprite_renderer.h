// Shows a sprite at its object.
#pragma once

#include <optional>

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

class SpriteRenderer : public Drawable {
public:
    void Draw(DrawContext& context) override;

    // The rectangle that it fills, in its object's units.
    Rect Area() const;

    Sprite sprite;
    Color color;
    // The drawn size, which a new sprite leaves alone. While it is zero the sprite has its own size × `unitScale`.
    Vec2 size{0, 0};
    // The object's units to one sprite unit. On a canvas, 1 is the natural choice.
    float unitScale = 0.01f;
    // A sprite with borders (`Sprite::Sliced`) keeps them unstretched unless this is off.
    bool sliced = true;
    // Overrides the sprite's own.
    std::optional<Vec2> pivot;
};
