/*
 * Draws and measures one text through cached blocks, each with its own size limit.
 */
#include "engine/controls/text.h"

const TextLayout& Text::Layout() {
    return block.Layout(text, style, Object().Size());
}

Vec2 Text::PreferredSize(float width) {
    TextStyle fullSize = style;
    // Turns off shrinking in a copy, so the style used for drawing stays as it is.
    fullSize.minSize = 0;
    if (!style.wrap || width <= 0) return unwrappedMeasure.Layout(text, fullSize, {0, 0}).Size();
    return wrappedMeasure.Layout(text, fullSize, {width, 0}).Size();
}

void Text::DrawIn(const DrawContext& context, Rect area, float) {
    if (!text.empty()) block.Draw(context, text, style, area, color);
}
