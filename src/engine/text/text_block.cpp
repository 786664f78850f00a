/*
 * Draws a text from a stored picture and redoes the costly steps when something they depend on has
 * changed. Draw skips what is out of sight, has Layout arrange the text, lets RefreshRaster paint
 * it, then adds the picture to the draw list as four vertices. A new layout and a new painting
 * each have to be admitted by the draw list; when refused, the previous picture, if there is one,
 * is shown and the next call asks again.
 */
#include "engine/text/text_block.h"

#include <cmath>

#include "engine/text/fonts.h"

namespace {

// While a text grows or shrinks, its picture is stretched within these factors before a new one is painted.
constexpr float leastStretch = 0.33f;
constexpr float mostStretch = 1.5f;

bool IsClose(float a, float b) {
    return std::abs(a - b) <= 1e-3f * b;
}

bool IsUpright(const Affine& matrix) {
    return std::abs(matrix.xAxis.y) + std::abs(matrix.yAxis.x) < 1e-4f * std::abs(matrix.xAxis.x);
}

void AddPicture(const DrawContext& context, const TextRaster& raster, Vec2 corner, Color color) {
    const auto addCorner = [&](Vec2 share) {
        const Vec2 offset = context.toPixels.Direction(raster.area.min + raster.area.size * share);
        return context.list.AddVertex(corner + offset, context.Shade(color), {share.x, 1 - share.y});
    };
    context.list.Begin(raster.texture);
    const int first = addCorner({0, 0});
    addCorner({1, 0});
    addCorner({0, 1});
    addCorner({1, 1});
    context.list.AddGrid(first, 2, 2);
}

}  // namespace

const TextLayout& TextBlock::Layout(std::string_view text, const TextStyle& style, Vec2 box) {
    if (!IsLaidOut(text, style, box)) {
        layout.emplace(text, style, box);
        laidOutText = text;
        laidOutStyle = style;
        laidOutBox = box;
        // Another language can bring other fonts, so it counts as a change even when the text is
        // the same.
        laidOutLanguage = Fonts::Language();
        isRasterStale = true;
    }
    return *layout;
}

bool TextBlock::IsLaidOut(std::string_view text, const TextStyle& style, Vec2 box) const {
    return layout && text == laidOutText && style == laidOutStyle && box == laidOutBox &&
           Fonts::Language() == laidOutLanguage;
}

void TextBlock::Draw(const DrawContext& context, std::string_view text, const TextStyle& style, Rect box, Color color) {
    // A text far from the screen is not even laid out.
    const float farthestReach = static_cast<float>(text.size()) * style.size;
    if (text.empty() || color.a <= 0 || !context.IsVisible(box.Grown(farthestReach))) return;

    if (IsLaidOut(text, style, box.size) || context.list.AdmitTextWork(text.size())) {
        // Large enough for the text at any alignment: a text of 140 in a box of 100 gives 180
        // about the centre, which is 40 beyond each side.
        const Vec2 covered = glm::max(box.size, 2.0f * Layout(text, style, box.size).Size() - box.size);
        if (!context.IsVisible(Rect::Around(box.Center(), covered).Grown(style.size / 2))) return;
        RefreshRaster(context, color);
    }

    // At rest the picture's pixels meet the screen's. In motion that would make it jitter against its surroundings.
    const Vec2 corner = context.ToPixels(box.min);
    const bool isAtRest = context.list.IsStill() || corner == lastCorner;
    const bool snaps = isAtRest && IsUpright(context.toPixels) && IsClose(context.PixelsPerUnit(), rasterDensity);
    lastCorner = corner;
    // RefreshRaster compares the current density with the one from the last draw, so this must be
    // stored after it has run.
    lastDensity = context.PixelsPerUnit();
    if (!raster.texture) return;
    // A picture with colours in it must not be tinted again, so it takes just the alpha.
    AddPicture(context, raster, snaps ? glm::round(corner) : corner, bakedColor ? Color::White(color.a) : color);
}

void TextBlock::RefreshRaster(const DrawContext& context, Color color) {
    // Painted at full alpha, so that fading does not call for a new picture.
    const auto toBake = layout->HasColors() ? std::optional(color.WithAlpha(1)) : std::nullopt;
    const bool isGood = !isRasterStale && toBake == bakedColor && IsSharpEnough(context);
    if (isGood || !context.list.AdmitTextWork(laidOutText.size())) return;

    rasterDensity = context.PixelsPerUnit();
    raster = layout->Rasterize(rasterDensity, toBake.value_or(Color::White()));
    bakedColor = toBake;
    isRasterStale = false;
}

bool TextBlock::IsSharpEnough(const DrawContext& context) const {
    const float density = context.PixelsPerUnit();
    const bool hasSettled = context.list.IsStill() || std::abs(density - lastDensity) <= 1e-5f * density;
    if (hasSettled) return IsClose(density, rasterDensity);
    // A picture painted at 2 pixels to the unit is kept from 0.66 to 3 while the scale moves.
    return density <= rasterDensity * mostStretch && density >= rasterDensity * leastStretch;
}
