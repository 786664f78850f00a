// Shows vector shapes at its object, in the order in which they were added.
#pragma once

#include <functional>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/shapes.h"

class ShapeRenderer : public Drawable {
public:
    // See `Shapes` for what each one draws.
    ShapeRenderer& AddRoundedRect(Rect area, float radius, Paint paint = {});
    ShapeRenderer& AddDisc(Vec2 center, float radius, Paint paint = {});
    ShapeRenderer& AddRing(Vec2 center, float radius, float width, Paint paint = {});
    ShapeRenderer& AddGlow(Vec2 center, float radius, Color glow = Color::White());
    ShapeRenderer& AddLine(std::vector<Vec2> points, float width, Paint paint = {}, LineEnds ends = LineEnds::Round);
    // Anything else, drawn afresh each frame that `bounds` is in view.
    ShapeRenderer& Add(Rect bounds, std::function<void(const DrawContext&)> draw);
    void Clear() { shapes.clear(); }

    void Draw(DrawContext& context) override;

    // Multiplies every shape's colours.
    Color color;

private:
    struct Shape {
        Rect bounds;
        std::function<void(const DrawContext&)> draw;
    };

    std::vector<Shape> shapes;
};
