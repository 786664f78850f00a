// A sprite or, without one, a vector shape: a rounded rectangle, its outline, or a glow.
#pragma once

#include "engine/controls/graphic.h"
#include "engine/render/sprite.h"

class Image : public Graphic {
public:
    // Horizontal fills from the left and Vertical from the bottom. Radial runs clockwise from the top, and is for discs
    // and rings only.
    enum class Fill { Horizontal, Vertical, Radial };

    // As a corner radius, makes a pill of a rectangle and a disc of a square.
    static constexpr float round = 1e6f;

    Sprite sprite;
    // Fits the sprite into the rectangle instead of stretching it.
    bool keepAspect = false;
    // A sprite with borders (`Sprite::Sliced`) keeps them unstretched unless this is off.
    bool sliced = true;

    float cornerRadius = 0;
    // Above zero, only an outline this wide is drawn, inside the rectangle.
    float borderWidth = 0;
    // A soft light that fades from the centre to the rectangle's sides.
    bool glow = false;

    Fill fill = Fill::Horizontal;
    float fillAmount = 1;
    // Fills from the other end, or anticlockwise.
    bool fillReversed = false;

protected:
    void DrawIn(const DrawContext& context, Rect area, float glare) override;

private:
    Paint PaintFor(Rect area, float glare) const;
    Rect FilledShare() const;
    void DrawSprite(const DrawContext& context, Rect area, const Paint& paint) const;
    void DrawSector(const DrawContext& context, Rect area, const Paint& paint) const;
    void DrawBox(const DrawContext& context, Rect area, const Paint& paint) const;
};

// Multiplies the image on the same object by a blend from the gradient's first colour to its last.
class GradientEffect : public Component {
public:
    Gradient gradient;
    // The way that the gradient runs: 0 is to the right, -90 downwards.
    float angle = -45;
};
