// The orthographic camera through which the world is drawn. It looks at its object's position and turns with it.
#pragma once

#include "engine/color.h"
#include "engine/geometry.h"
#include "engine/scene/component.h"

class Camera : public Component {
public:
    // The newest enabled camera, if there is one.
    static Camera* Main();

    Affine WorldToPixels() const;
    // The canvas point that covers a world position on the screen.
    Vec2 WorldToCanvas(Vec2 position) const;

    // Half the height of the view, in world units.
    float size = 5;
    Color backgroundColor = Color::Black();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
