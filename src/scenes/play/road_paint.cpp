/*
 * Paints pieces of road as flat polygons in layers: a shadow, a rim, a surface and, on straight
 * pieces, a pattern. A piece is described by a function from an inset to an outline, so that one
 * shape serves the rim at its full size and the surface within it. The coats are drawn in the
 * object's own space and stretch with it, whereas the pattern undoes the stretch to keep its
 * motifs in proportion.
 */
#include "scenes/play/road_paint.h"

#include <array>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/shapes.h"
#include "engine/scene/scene_object.h"
#include "scenes/play/layers.h"

namespace {

// Away from the light, in world units.
constexpr Vec2 shadowOffset{-0.15f, -0.22f};
constexpr Color shadowShade{0.5f, 0.55f, 0.62f};
// World units between the repeats of a pattern.
constexpr float patternPitch = 0.8f;

class Coat : public Drawable {
public:
    Coat(int layer, RoadGeometry::Outline outline, Color color) : outline(std::move(outline)), color(color) {
        sortingOrder = layer;
    }

    void Draw(DrawContext& context) override { Shapes::FillPolygon(context, outline, color, true); }

protected:
    RoadGeometry::Outline outline;
    Color color;
};

// Opaque, or it would be darker wherever two pieces overlap.
class ShadowCoat : public Coat {
public:
    explicit ShadowCoat(RoadGeometry::Outline outline) : Coat(Layer::roadShadow, std::move(outline), {}) {}

    void Draw(DrawContext& context) override {
        // Read at each draw, so the shadow follows the background as it changes colour. There must
        // be a main camera by then.
        color = Camera::Main()->backgroundColor * shadowShade;
        // The offset is turned by the world's matrix and not by the object's, so the shadow falls
        // to the same side however the piece is turned.
        context.toPixels.origin += context.worldToPixels.Direction(shadowOffset);
        Coat::Draw(context);
    }
};

class PatternCoat : public Drawable {
public:
    PatternCoat(const RoadLook& look, float width) : look(look), half(width / 2 - look.rimWidth) {
        sortingOrder = Layer::roadPattern;
    }

    void Draw(DrawContext& context) override {
        const float length = Object().LocalScale().y;
        // The strip is one unit long, so the scale is its length in world units. Rounding fits
        // whole motifs to it: a length of 3.9 gives 4.875, hence 5 motifs at 0.78 apart. Below 0.4
        // there are none.
        const int repeats = static_cast<int>(std::round(length / patternPitch));
        if (!context.IsVisible({{-half, 0}, {2 * half, 1}})) return;
        // Cancels the stretch along the length, so from here on the motifs are measured in world
        // units. The visibility test above still uses the stretched space, where the strip is 1
        // high.
        const DrawContext unstretched = context.Placed({0, 0}, 0, {1, 1 / length});
        for (int i = 0; i < repeats; ++i) {
            DrawMotif(unstretched.Placed({0, length * (static_cast<float>(i) + 0.5f) / static_cast<float>(repeats)}));
        }
    }

private:
    void DrawMotif(const DrawContext& context) const {
        const auto quad = [&](std::array<Vec2, 4> corners) {
            Shapes::FillPolygon(context, corners, look.patternColor);
        };
        const auto bar = [&](float x, Vec2 reach) {
            quad({{{x - reach.x, -reach.y}, {x + reach.x, -reach.y}, {x + reach.x, reach.y}, {x - reach.x, reach.y}}});
        };
        switch (look.pattern) {
            case RoadLook::Pattern::None: return;
            case RoadLook::Pattern::Dashes: return bar(0, {0.04f, 0.18f});
            case RoadLook::Pattern::Planks: return bar(0, {half, 0.022f});
            case RoadLook::Pattern::Facets: return quad({{{-half, -0.3f}, {half, 0.1f}, {half, 0.3f}, {-half, -0.1f}}});
            case RoadLook::Pattern::Rails:
                for (const float side : {-1.0f, 1.0f}) bar(side * (half - 0.11f), {0.025f, 0.24f});
        }
    }

    RoadLook look;
    float half;
};

}  // namespace

void RoadPaint::Piece(SceneObject& object, const RoadLook& look, const Shape& shape) {
    object.Add<ShadowCoat>(shape(0));
    // The rim is the whole shape, and shows just where the smaller surface above leaves it
    // uncovered. Without a rim the surface has an inset of 0 and covers the piece by itself.
    if (look.rimWidth > 0) object.Add<Coat>(Layer::roadRim, shape(0), look.rim);
    object.Add<Coat>(Layer::roadSurface, shape(look.rimWidth), look.surface);
}

RoadPaint::Shape RoadPaint::Strip(float width, float bottom) {
    // Copies its values, as it is called after Strip has returned. The inset moves the sides but
    // not the ends, so the rims of adjoining pieces run on without a line across the road.
    return [=](float inset) -> RoadGeometry::Outline {
        const float half = width / 2 - inset;
        return {{-half, bottom}, {half, bottom}, {half, bottom + 1}, {-half, bottom + 1}};
    };
}

RoadPaint::Shape RoadPaint::Disc(float radius) {
    return [=](float inset) {
        constexpr int corners = 72;
        RoadGeometry::Outline outline;
        for (int i = 0; i < corners; ++i) {
            // The points are 5 degrees apart. A disc has no joints, so here the inset shrinks it
            // all round; it must be less than the radius.
            outline.push_back(DirectionAt(360.0f * static_cast<float>(i) / corners) * (radius - inset));
        }
        return outline;
    };
}

void RoadPaint::Straight(SceneObject& object, const RoadLook& look, float width) {
    // The bottom is at 0 because the pattern counts its motifs upwards from there.
    Piece(object, look, Strip(width, 0));
    if (look.pattern != RoadLook::Pattern::None) object.Add<PatternCoat>(look, width);
}
