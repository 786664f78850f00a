/*
 * Draws a rectangle's content as a sprite, a glow, a sector or a box, the first that applies in
 * that order. The paint is settled beforehand for the full area, so a partly filled bar shows the
 * matching part of its gradient instead of a squeezed one. Straight fills are cut by a share of
 * the rectangle, radial ones by angle.
 */
#include "engine/controls/image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/shapes.h"

namespace {

Color WithGlare(Color color, float glare) {
    if (glare == 0) return color;
    const Color lit = Lerp(color, glare > 0 ? Color::White() : Color::Black(), std::abs(glare));
    // A faint white plate cannot get whiter, so it gets denser.
    constexpr float densityGain = 4;
    // Alpha 0.1 at glare 0.1 becomes 0.136, while 0 and 1 stay as they are. Up to a glare of 0.25
    // the result cannot exceed 1.
    const float alpha = color.a + color.a * (1 - color.a) * std::abs(glare) * densityGain;
    return lit.WithAlpha(alpha);
}

float ShorterSide(Rect area) {
    return std::min(area.size.x, area.size.y);
}

}  // namespace

void Image::DrawIn(const DrawContext& context, Rect area, float glare) {
    // Written as a negation so that a NaN amount draws nothing either.
    if (!(fillAmount > 0) || ShorterSide(area) <= 0 || !context.IsVisible(area)) return;
    const Paint paint = PaintFor(area, glare);
    if (sprite) {
        DrawSprite(context, area, paint);
    } else if (glow) {
        const float radius = ShorterSide(area) / 2;
        // Stretches a circle into an oval: an area of 200 by 100 has radius 50 and scale (2, 1).
        const DrawContext oval = context.Placed(area.Center(), 0, area.size / ShorterSide(area));
        // A glow takes a single colour, so a gradient is sampled at its middle.
        Shapes::Glow(oval, {0, 0}, radius, paint.At(area.Center()));
    } else if (fill == Fill::Radial && fillAmount < 1) {
        // A full radial fill goes on to the box, corners included.
        DrawSector(context, area, paint);
    } else {
        DrawBox(context, area, paint);
    }
}

Paint Image::PaintFor(Rect area, float glare) const {
    const GradientEffect* effect = Object().Get<GradientEffect>();
    if (effect == nullptr || !effect->IsEnabled()) return WithGlare(color, glare);

    // The ends lie on the outline, so that a disc shows the whole gradient as a square does.
    const Vec2 direction = DirectionAt(effect->angle);
    const float radius = sprite ? 0 : std::min(cornerRadius, ShorterSide(area) / 2);
    // Along the diagonal of a square of 100 units this reaches 70.7, its corner; with a corner
    // radius of 50 it reaches 50, the disc's rim.
    const Vec2 reach = direction * (glm::dot(area.size / 2.0f - radius, glm::abs(direction)) + radius);
    return {WithGlare(color * effect->gradient.At(0), glare), WithGlare(color * effect->gradient.At(1), glare),
            area.Center() - reach, area.Center() + reach};
}

// In fractions of the area: an amount of 0.3, reversed, covers 0.7 to 1 along its axis.
Rect Image::FilledShare() const {
    Rect share{{0, 0}, {1, 1}};
    if (fill == Fill::Radial) return share;
    const int axis = fill == Fill::Horizontal ? 0 : 1;
    share.size[axis] = Clamp01(fillAmount);
    if (fillReversed) share.min[axis] = 1 - share.size[axis];
    return share;
}

void Image::DrawSprite(const DrawContext& context, Rect area, const Paint& paint) const {
    if (keepAspect) {
        // The shorter side of the two ratios is the largest scale that fits. A sprite of 100 by 50
        // in an area of 200 by 200 gets 2, hence 200 by 100, and the pivot shares out the 100 left
        // over.
        const Vec2 size = sprite.Size() * ShorterSide({{}, area.size / sprite.Size()});
        area = {area.min + (area.size - size) * Object().Pivot(), size};
    }
    const Rect shown = FilledShare();
    sprite.Draw(context, area, paint,
                {.borderScale = sliced ? 1.0f : 0.0f, .shownFrom = shown.min, .shownTo = shown.Max()});
}

void Image::DrawSector(const DrawContext& context, Rect area, const Paint& paint) const {
    constexpr float top = 90;
    // An amount of 0.25 sweeps -90 degrees from the top, or 90 when reversed.
    const float sweep = fillAmount * (fillReversed ? 360 : -360);
    const float radius = ShorterSide(area) / 2;
    if (borderWidth > 0) {
        Shapes::StrokeArc(context, area.Center(), radius, borderWidth, top, sweep, paint);
    } else {
        Shapes::FillPie(context, area.Center(), radius, top, sweep, paint);
    }
}

void Image::DrawBox(const DrawContext& context, Rect area, const Paint& paint) const {
    const Rect share = FilledShare();
    const Rect filled{area.min + area.size * share.min, area.size * share.size};
    // Limited by the filled part, not the area: a bar filled to a width of 10 gets a radius of at
    // most 5.
    const float radius = std::min(cornerRadius, ShorterSide(filled) / 2);
    const bool isUpright = context.toPixels.xAxis.y == 0 && context.toPixels.yAxis.x == 0;
    // Under two pixels, hard edges would make a line's thickness jump by whole pixels as it moves,
    // so it gets smooth ones.
    const bool isHairline = ShorterSide(filled) * context.PixelsPerUnit() < 2;
    if (borderWidth > 0) {
        Shapes::StrokeRoundedRect(context, filled, radius, borderWidth, paint);
    } else if (radius <= 0 && isUpright && !isHairline) {
        // A smooth edge would let what lies behind a backdrop shimmer through at the screen's border.
        Shapes::FillRect(context, filled, paint);
    } else {
        Shapes::FillRoundedRect(context, filled, radius, paint);
    }
}
