// Something that shows in its object's rectangle on a canvas.
#pragma once

#include "engine/render/drawable.h"
#include "engine/scene/scene_object.h"

class Graphic : public Drawable {
public:
    // Applies the hover, pressed and disabled looks of the controls that it is part of.
    void Draw(DrawContext& context) final;

    Color color;
    // The pointer stops at its rectangle, however transparent it is.
    bool blocksPointer = true;

protected:
    // `glare` runs from -1 (black) over 0 (as it is) to 1 (white).
    virtual void DrawIn(const DrawContext& context, Rect area, float glare) = 0;
};
