// A text set in its object's rectangle. It is laid out and rastered again only when something about it changes.
#pragma once

#include <string>

#include "engine/controls/graphic.h"
#include "engine/text/text_block.h"

class Text : public Graphic {
public:
    Text() { blocksPointer = false; }

    // As it is set in the rectangle now. A side of the rectangle that is zero sets no limit.
    const TextLayout& Layout();
    // The room that it needs at its full size; when it wraps, within `width` (zero: no limit).
    Vec2 PreferredSize(float width);
    Vec2 PreferredSize() { return PreferredSize(Object().Size().x); }

    std::string text;
    // Size, weight, alignment, spacing, wrapping, and shrinking to fit (`minSize`).
    TextStyle style;

protected:
    void DrawIn(const DrawContext& context, Rect area, float glare) override;

private:
    TextBlock block;
    // A row asks for both in one frame, so each has its own.
    TextBlock unwrappedMeasure;
    TextBlock wrappedMeasure;
};
