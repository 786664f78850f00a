// A text broken into lines and fitted to a box. Points are relative to the box's bottom left corner, y up.
#pragma once

#include <memory>
#include <string_view>

#include "engine/color.h"
#include "engine/geometry.h"
#include "engine/render/picture.h"
#include "engine/text/text_style.h"

struct TextRaster {
    Texture texture;
    // Where the picture lies. Its pixels line up with the box's corner.
    Rect area;
};

class TextLayout {
public:
    // A side of the box that is zero sets no limit; the text is then aligned around that side's one point.
    TextLayout(std::string_view text, const TextStyle& style, Vec2 box = {0, 0});
    TextLayout(TextLayout&&) noexcept;
    TextLayout& operator=(TextLayout&&) noexcept;
    ~TextLayout();

    // Of the lines. An empty text is one line high.
    Vec2 Size() const;
    int LineCount() const;
    // The style's size, or what it had to shrink to.
    float FittedSize() const;
    // True when the text sticks out of its box or lost its end to an ellipsis.
    bool Overflows() const;
    // Characters that no font has.
    int MissingGlyphs() const;

    // For texts without tags. The caret before a byte is a line-high rectangle of no width.
    Rect CaretAt(std::size_t byteIndex) const;
    std::size_t IndexAt(Vec2 point) const;

    // True when colour tags make the picture depend on `color`; otherwise a white one can be tinted.
    bool HasColors() const;
    // No texture when there is no ink.
    TextRaster Rasterize(float pixelsPerUnit, Color color) const;

private:
    struct Lines;
    std::unique_ptr<Lines> lines;
};

// The room that a text needs; with `style.wrap`, within `width`. Draws nothing.
Vec2 MeasureText(std::string_view text, const TextStyle& style, float width = 0);
