// A component that shows something: in the world through the camera, or on the canvas above it in the hierarchy.
#pragma once

#include "engine/render/draw_context.h"
#include "engine/scene/component.h"

class Drawable : public Component {
public:
    // Adds triangles and changes nothing in the scene. What lies off the screen should be left out (`IsVisible`).
    virtual void Draw(DrawContext& context) = 0;

    // In the world, higher orders cover lower ones; within an order lower z covers higher, then newer covers older.
    // On a canvas only the hierarchy counts.
    int sortingOrder = 0;
    Blending blending = Blending::Normal;

protected:
    // An override must call these.
    void OnEnable() override;
    void OnDisable() override;
};
