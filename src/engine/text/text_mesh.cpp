/*
 * Passes the current text, style, box and colour to the block on each draw.
 */
#include "engine/text/text_mesh.h"

void TextMesh::Draw(DrawContext& context) {
    block.Draw(context, text, style, Rect::Around({0, 0}, box), color);
}
