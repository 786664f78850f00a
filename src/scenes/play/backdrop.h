// What lies behind everything: a wash of the camera's background colour, and in the menus a drift of specks.
#pragma once

#include "engine/render/drawable.h"

class Camera;
class MapRegenaration;
class ParticleSystem;

// Brings the menus' colours back whenever the road has no skin.
class Backdrop : public Drawable {
public:
    static constexpr Color menuColor = Color::Rgb(0x2A1549);

    // On a child of the camera's object, whose own children then measure in canvas units.
    static Backdrop& Build(Camera& camera, MapRegenaration& road);

    void Draw(DrawContext& context) override;

    Ref<ParticleSystem> specks;
    // Stays unturned a little ahead of the camera, for the particles of the skins.
    Ref<SceneObject> air;

protected:
    void OnAfterUpdate() override;

private:
    void FollowSkin();
    void BlendColors(float share);

    Ref<Camera> camera;
    Ref<MapRegenaration> road;
    bool hasSkin = false;
    Color top;
    Color bottom;
};
