// A fading line along the way that its object has come.
#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/shapes.h"

class TrailRenderer : public Drawable {
public:
    void Clear() { points.clear(); }

    void Draw(DrawContext& context) override;

    // Seconds of scaled time that a point lasts.
    float time = 1;
    // In world units, whatever the object's scale. The start is at the object, and is 0 in the gradient.
    float startWidth = 0.2f;
    float endWidth = 0.2f;
    Gradient gradient;
    float minVertexDistance = 0.1f;
    bool emitting = true;

protected:
    void OnAfterUpdate() override;
    void OnDisable() override;

private:
    struct Point {
        Vec2 position;
        float age = 0;
    };

    float Spacing() const;
    void DropExpired();
    void TraceRibbon();

    // Oldest first.
    std::vector<Point> points;
    std::vector<RibbonPoint> ribbon;
};
