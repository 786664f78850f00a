#include "engine/text/text_block.h"

#include <cmath>

#include "engine/text/fonts.h"

namespace {

// While a text grows or shrinks, its picture is stretched by up to this factor before a new one is painted.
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
    if (!layout || text != laidOutText || style != laidOutStyle || box != laidOutBox ||
        Fonts::Language() != laidOutLanguage) {
        layout.emplace(text, style, box);
        laidOutText = text;
        laidOutStyle = style;
        laidOutBox = box;
        laidOutLanguage = Fonts::Language();
        raster.reset();
    }
    return *layout;
}

void TextBlock::Draw(const DrawContext& context, std::string_view text, const TextStyle& style, Rect box, Color color) {
    if (text.empty() || color.a <= 0 || !MayBeVisible(context, text, style, box)) return;
    Layout(text, style, box.size);

    const float density = context.PixelsPerUnit();
    const Color ink = layout->HasColors() ? color.WithAlpha(1) : Color::White();
    if (NeedsRaster(context, density, ink)) {
        raster = layout->Rasterize(density, ink);
        rasterDensity = density;
        rasterInk = ink;
    }

    // At rest the picture's pixels meet the screen's. In motion that would make it jitter against its surroundings.
    const Vec2 corner = context.ToPixels(box.min);
    const bool isAtRest = context.list.IsStill() || corner == lastCorner;
    const bool snaps = isAtRest && IsUpright(context.toPixels) && IsClose(density, rasterDensity);
    lastCorner = corner;
    lastDensity = density;
    if (!raster->texture) return;
    AddPicture(context, *raster, snaps ? glm::round(corner) : corner,
               layout->HasColors() ? Color::White(color.a) : color);
}

// A text that has never been near the screen is not even laid out.
bool TextBlock::MayBeVisible(const DrawContext& context, std::string_view text, const TextStyle& style, Rect box) {
    const float farthestReach = static_cast<float>(text.size()) * style.size;
    if (!context.IsVisible(box.Grown(farthestReach))) return false;
    const Vec2 overhang = glm::max(Layout(text, style, box.size).Size() - box.size, Vec2(0));
    return context.IsVisible(Rect::Around(box.Center(), box.size + 2.0f * overhang).Grown(style.size / 2));
}

bool TextBlock::NeedsRaster(const DrawContext& context, float density, Color ink) const {
    if (!raster || ink != rasterInk) return true;
    if (IsClose(density, rasterDensity)) return false;
    const bool hasSettled = context.list.IsStill() || std::abs(density - lastDensity) <= 1e-5f * density;
    return hasSettled || density > rasterDensity * mostStretch || density < rasterDensity / (2 * mostStretch);
}
