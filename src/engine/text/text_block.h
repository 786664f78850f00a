// Keeps a text's layout and picture from frame to frame, for a component that shows it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/draw_context.h"
#include "engine/text/text_layout.h"

class TextBlock {
public:
    // Cheap when nothing has changed since the last call.
    const TextLayout& Layout(std::string_view text, const TextStyle& style, Vec2 box);

    // Sharp at rest; while its scale is changing, the last picture is stretched. Colour tags replace the red, green and
    // blue of `color` and multiply its alpha.
    void Draw(const DrawContext& context, std::string_view text, const TextStyle& style, Rect box, Color color);

private:
    bool IsLaidOut(std::string_view text, const TextStyle& style, Vec2 box) const;
    void RefreshRaster(const DrawContext& context, Color color);
    bool IsSharpEnough(const DrawContext& context) const;

    std::string laidOutText;
    TextStyle laidOutStyle;
    Vec2 laidOutBox{0, 0};
    std::string laidOutLanguage;
    std::optional<TextLayout> layout;

    // Shown until the next one is painted, so that a busy frame never blinks.
    TextRaster raster;
    bool isRasterStale = true;
    // Pixels to the unit.
    float rasterDensity = 0;
    // None when the picture is white, to be tinted.
    std::optional<Color> bakedColor;
    float lastDensity = 0;
    Vec2 lastCorner{0, 0};
};
