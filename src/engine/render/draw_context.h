// What a drawable needs to turn its own units into triangles.
#pragma once

#include "engine/render/draw_list.h"

// One colour, or a blend of two along a line in the drawable's units.
struct Paint {
    Paint() = default;
    Paint(Color color) : from(color), to(color) {}
    Paint(Color from, Color to, Vec2 start, Vec2 end) : from(from), to(to), start(start), end(end) {}

    Color At(Vec2 point) const;

    Color from;
    Color to;
    Vec2 start{0, 0};
    Vec2 end{0, 0};
};

struct DrawContext {
    DrawList& list;
    // From the drawable's own units.
    Affine toPixels;
    // From world positions (below a canvas: from canvas units), for what stays behind when its object moves on.
    Affine worldToPixels;
    // Inherited from the canvas groups above.
    float alpha = 1;
    Color tint;
    Blending blending = Blending::Normal;

    Vec2 ToPixels(Vec2 point) const { return toPixels.Point(point); }
    Pixel Shade(Color color) const { return ToPixel(color * tint, alpha, blending); }
    // How many pixels one unit covers along each of the drawable's axes, and along the more magnified one.
    Vec2 AxisScales() const;
    float PixelsPerUnit() const;

    // The upright box, in pixels, around a rectangle of the drawable's units.
    Rect PixelBounds(Rect area) const;
    // False when all of `area` lies outside the clip rectangle.
    bool IsVisible(Rect area) const;

    // For drawing in world positions.
    DrawContext InWorld() const;
    // For drawing in units that are moved, turned and scaled against the drawable's.
    DrawContext Placed(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) const;
};
