// A point light in the world, and the obstacles that cast long shadows from it.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/drawable.h"

// Casts a shadow while it is enabled.
class ShadowCaster : public Component {
public:
    void SetBox(Vec2 size);

    // Convex, in its object's units.
    std::vector<Vec2> outline;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Draws its glow and then the shadows, so it belongs above the background and below the obstacles.
class Light2D : public Drawable {
public:
    // Looks for the obstacles within reach again. The light does so itself when it has moved or an obstacle has been
    // enabled or disabled; call this after moving obstacles far.
    void Rebuild() { gatheredAt.reset(); }

    void Draw(DrawContext& context) override;

    Color color = Color::White(0.15f);
    // Of the glow, in world units.
    float radius = 9;

    Color shadowColor = Color::Black(0.2f);
    // Obstacles farther than this cast no shadow.
    float reach = 24;
    // A shadow fades out over the far half of this length.
    float shadowLength = 16;
    // The angle in degrees by which a shadow's edges blur.
    float softness = 1.2f;

private:
    void GatherCasters(Vec2 position);
    void DrawShadow(const DrawContext& world, Vec2 position, const ShadowCaster& caster) const;

    std::vector<const ShadowCaster*> casters;
    std::optional<Vec2> gatheredAt;
    unsigned gatheredVersion = 0;
};
