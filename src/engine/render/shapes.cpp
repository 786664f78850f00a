/*
 * Turns shapes into triangles in the context's draw list. Rounded shapes first become an outline
 * of corners, which `FillFan` fills around a hub and softens at the rim, or which goes to
 * `StrokeLine` as a centre line. Outlines live in one shared buffer, so a returned span is good
 * only until the next outline is begun. `FillRect` and `Glow` write their vertices directly,
 * without an outline or a soft rim.
 */
#include "engine/render/shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <vector>

#include "base/shared_state.h"
#include "engine/render/outline.h"

namespace {

// Kept from shape to shape, so that drawing allocates nothing.
struct Scratch {
    // Two buffers are needed, because `FillFan` reads corners from `outline` while it writes
    // `pixels`.
    std::vector<Vec2> outline;
    std::vector<Vec2> pixels;
};

// Clearing keeps the capacity, but overwrites what spans from `ArcOutline` and `RoundedOutline`
// still point to.
std::vector<Vec2>& EmptyOutline() {
    auto& outline = Shared<Scratch>().outline;
    outline.clear();
    return outline;
}

// A corner that repeats its neighbour would have no direction.
void AppendCorner(std::vector<Vec2>& outline, Vec2 corner, float pixelsPerUnit) {
    // Measured in pixels, so the limit holds at any zoom: at 100 pixels per unit, corners 0.00005
    // apart count as one. The front is checked as well because outlines may close, and a full
    // circle ends where it began.
    const auto coincides = [&](Vec2 other) { return glm::distance(corner, other) * pixelsPerUnit < 0.01f; };
    if (outline.empty() || !(coincides(outline.back()) || coincides(outline.front()))) outline.push_back(corner);
}

void AppendArc(std::vector<Vec2>& outline, const DrawContext& context, Vec2 center, float radius, float startAngle,
               float sweep) {
    const float scale = context.PixelsPerUnit();
    // The count follows the radius in pixels, so large arcs stay smooth. The sweep is divided by
    // it, so it must not be zero.
    const int segments = Outline::SegmentCount(radius * scale, sweep);
    const Vec2 turn = DirectionAt(sweep / static_cast<float>(segments));
    Vec2 spoke = DirectionAt(startAngle) * radius;
    // Both ends are included: 90 degrees in 3 segments gives corners at 0, 30, 60 and 90. Each
    // step rotates the spoke by `turn`, which spares a sine and cosine per corner.
    for (int i = 0; i <= segments; ++i) {
        AppendCorner(outline, center + spoke, scale);
        spoke = {spoke.x * turn.x - spoke.y * turn.y, spoke.x * turn.y + spoke.y * turn.x};
    }
}

std::span<const Vec2> ArcOutline(const DrawContext& context, Vec2 center, float radius, float startAngle, float sweep) {
    auto& outline = EmptyOutline();
    AppendArc(outline, context, center, radius, startAngle, sweep);
    return outline;
}

std::span<const Vec2> RoundedOutline(const DrawContext& context, Rect area, float radius) {
    // An area of 10 by 4 limits a radius of 3 to 2. Negative values become 0, where each arc
    // collapses to a single corner and leaves a plain rectangle.
    radius = std::max(0.0f, std::min({radius, area.size.x / 2, area.size.y / 2}));
    const Vec2 low = area.min + radius;
    const Vec2 high = area.Max() - radius;
    auto& outline = EmptyOutline();
    // The arcs run anticlockwise, and each ends where a straight side begins, so the sides need no
    // corners of their own.
    AppendArc(outline, context, high, radius, 0, 90);
    AppendArc(outline, context, {low.x, high.y}, radius, 90, 90);
    AppendArc(outline, context, low, radius, 180, 90);
    AppendArc(outline, context, {high.x, low.y}, radius, 270, 90);
    return outline;
}

// A fan around `hub`, inside a rim one pixel wide that fades to nothing.
void FillFan(const DrawContext& context, Vec2 hub, std::span<const Vec2> corners, const Paint& paint, bool seamless) {
    auto& pixels = Shared<Scratch>().pixels;
    pixels.clear();
    for (const Vec2 corner : corners) pixels.push_back(context.ToPixels(corner));
    // The corners may run either way round. The sign of the area tells which side of an edge is
    // outside, and `out` depends on it.
    const float outwards = Outline::SignedArea(pixels) > 0 ? -1 : 1;
    // Normally the rim straddles the outline, half a pixel on either side. Seamless shapes stay
    // opaque right up to the outline and fade beyond it.
    const float inset = seamless ? 0 : 0.5f;

    DrawList& list = context.list;
    list.Begin();
    const Pixel hubColor = context.Shade(paint.At(hub));
    // A paint of one colour is shaded once, for the hub, and reused at the corners.
    const bool isFlat = paint.start == paint.end;
    const int center = list.AddVertex(context.ToPixels(hub), hubColor);
    const int count = static_cast<int>(pixels.size());
    for (int i = 0; i < count; ++i) {
        const int next = (i + 1) % count;
        const Vec2 out =
            Outline::Mitre(pixels[i] - pixels[(i + count - 1) % count], pixels[next] - pixels[i]) * outwards;
        const Pixel color = isFlat ? hubColor : context.Shade(paint.At(corners[i]));
        const int inner = list.AddVertex(pixels[i] - out * inset, color);
        // Fully transparent in premultiplied form, so the colour fades without turning darker.
        list.AddVertex(pixels[i] + out * (1 - inset), {});
        // After the hub come two vertices per corner, inner then outer. With the hub at 0 and four
        // corners, the inner ones are 1, 3, 5 and 7, and the last corner wraps round to 1. An
        // index may name a vertex that is added in the next turn.
        const int nextInner = center + 1 + 2 * next;
        list.AddTriangle(center, inner, nextInner);
        list.AddQuad(inner, inner + 1, nextInner + 1, nextInner);
    }
}

bool IsCircleVisible(const DrawContext& context, Vec2 center, float radius) {
    return radius > 0 && context.IsVisible(Rect::Around(center, Vec2(2 * radius)));
}

}  // namespace

void Shapes::FillPolygon(const DrawContext& context, std::span<const Vec2> corners, const Paint& paint, bool seamless) {
    if (corners.size() < 3 || !context.IsVisible(Outline::Bounds(corners))) return;
    // The hub is the mean of the corners, not the centre of the area, so unevenly spaced corners
    // pull it to one side.
    const Vec2 hub = std::accumulate(corners.begin(), corners.end(), Vec2(0)) / static_cast<float>(corners.size());
    FillFan(context, hub, corners, paint, seamless);
}

void Shapes::FillRect(const DrawContext& context, Rect area, const Paint& paint) {
    if (!context.IsVisible(area) || (paint.from.a <= 0 && paint.to.a <= 0)) return;
    const auto addCorner = [&](Vec2 share) {
        const Vec2 corner = area.min + area.size * share;
        return context.list.AddVertex(context.ToPixels(corner), context.Shade(paint.At(corner)));
    };
    context.list.Begin();
    // The order is row by row, lower x first, as `AddGrid` expects.
    const int first = addCorner({0, 0});
    addCorner({1, 0});
    addCorner({0, 1});
    addCorner({1, 1});
    context.list.AddGrid(first, 2, 2);
}

void Shapes::FillRoundedRect(const DrawContext& context, Rect area, float radius, const Paint& paint) {
    // An area without size is refused here, since its outline would be degenerate.
    if (area.size.x <= 0 || area.size.y <= 0 || !context.IsVisible(area)) return;
    FillPolygon(context, RoundedOutline(context, area, radius), paint);
}

void Shapes::StrokeRoundedRect(const DrawContext& context, Rect area, float radius, float width, const Paint& paint) {
    if (!context.IsVisible(area)) return;
    // The line runs half a width inside the area: with width 2 and radius 3, the centre line has
    // radius 2 and the outer edge keeps 3.
    StrokeLine(context, RoundedOutline(context, area.Grown(-width / 2), radius - width / 2), width, paint,
               LineEnds::Closed);
}

void Shapes::FillDisc(const DrawContext& context, Vec2 center, float radius, const Paint& paint) {
    if (!IsCircleVisible(context, center, radius)) return;
    FillPolygon(context, ArcOutline(context, center, radius, 0, 360), paint);
}

void Shapes::StrokeRing(const DrawContext& context, Vec2 center, float radius, float width, const Paint& paint) {
    StrokeArc(context, center, radius, width, 0, 360, paint);
}

void Shapes::StrokeArc(const DrawContext& context, Vec2 center, float radius, float width, float startAngle,
                       float sweep, const Paint& paint, LineEnds ends) {
    if (!IsCircleVisible(context, center, radius)) return;
    // Keeps the centre line's radius at half the outer one or more. With radius 10 and width 4 it
    // is 8, and the stroke covers 6 to 10.
    width = std::min(width, radius);
    const auto outline =
        ArcOutline(context, center, radius - width / 2, startAngle, std::clamp(sweep, -360.0f, 360.0f));
    // A sweep of 400 is drawn as 360 and closed, so that a full ring has no ends overlapping each
    // other.
    StrokeLine(context, outline, width, paint, std::abs(sweep) >= 360 ? LineEnds::Closed : ends);
}

void Shapes::FillPie(const DrawContext& context, Vec2 center, float radius, float startAngle, float sweep,
                     const Paint& paint) {
    // As a slice, a full circle would keep two soft edges running from the centre to the rim.
    if (std::abs(sweep) >= 360) return FillDisc(context, center, radius, paint);
    if (!IsCircleVisible(context, center, radius)) return;
    auto& outline = EmptyOutline();
    outline.push_back(center);
    AppendArc(outline, context, center, radius, startAngle, sweep);
    // A hair inside the slice, from where even a slice of more than half the disc is in sight.
    const Vec2 hub = center + DirectionAt(startAngle + sweep / 2) / context.PixelsPerUnit();
    // A sweep near zero leaves just the centre and one point on the rim, which enclose nothing.
    if (outline.size() >= 3) FillFan(context, hub, outline, paint, false);
}

void Shapes::Glow(const DrawContext& context, Vec2 center, float radius, Color color, float innerRadius) {
    if (color.a <= 0 || !IsCircleVisible(context, center, radius)) return;
    constexpr int rings = 7;
    constexpr int spokes = 32;

    std::array<float, rings> radii{};
    std::array<Pixel, rings> colors;
    for (int ring = 0; ring < rings; ++ring) {
        // The first ring lies at `innerRadius` in full colour and the last at `radius` with
        // strength 0, so the outer edge needs no rim of its own.
        const float share = static_cast<float>(ring) / (rings - 1);
        radii[ring] = Lerp(innerRadius, radius, share);
        colors[ring] = context.Shade(color.WithAlpha(color.a * GlowStrength(share)));
    }

    DrawList& list = context.list;
    list.Begin();
    const int hub = list.AddVertex(context.ToPixels(center), context.Shade(color));
    // One spoke more than the circle has, because the grid does not wrap. The remainder gives the
    // last spoke exactly the direction of the first, which leaves no gap.
    for (int spoke = 0; spoke <= spokes; ++spoke) {
        const Vec2 direction = DirectionAt(360.0f * static_cast<float>(spoke % spokes) / spokes);
        for (int ring = 0; ring < rings; ++ring) {
            list.AddVertex(context.ToPixels(center + direction * radii[ring]), colors[ring]);
        }
        // Fills the full-coloured core, from the hub to the first ring of two neighbouring spokes:
        // for spoke 1, the vertices hub, hub + 1 and hub + 8. With no inner radius that ring sits
        // on the hub and there is no core to fill.
        if (spoke > 0 && innerRadius > 0) list.AddTriangle(hub, hub + 1 + (spoke - 1) * rings, hub + 1 + spoke * rings);
    }
    list.AddGrid(hub + 1, rings, spokes + 1);
}

float Shapes::GlowStrength(float share) {
    const float rest = 1 - Clamp01(share);
    // Gives 1 at the centre, 0.375 halfway and 0 at the rim, where the slope is also zero, so no
    // edge shows.
    return rest * rest * (2 - rest);
}
