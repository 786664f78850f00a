// A text in the world, aligned around its object's position.
#pragma once

#include <string>

#include "engine/render/drawable.h"
#include "engine/text/text_block.h"

class TextMesh : public Drawable {
public:
    void Draw(DrawContext& context) override;

    const TextLayout& Layout() { return block.Layout(text, style, box); }

    std::string text;
    TextStyle style{.size = 0.4f, .weight = FontWeight::Bold};
    Color color;
    // To wrap or shrink in, centred on the object.
    Vec2 box{0, 0};

private:
    TextBlock block;
};
