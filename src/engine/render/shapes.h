// Vector shapes with smooth edges, sharp at any scale. Angles are degrees, anticlockwise from the x axis.
#pragma once

#include <span>

#include "engine/render/draw_context.h"

struct RibbonPoint {
    Vec2 position;
    float width;
    Color color;
};

enum class LineEnds { Flat, Round, Closed };

namespace Shapes {

// Every corner must be in sight of the corners' centre, as in a convex polygon or a star. With `seamless` the smooth
// edge lies outside the outline, so that opaque polygons laid edge to edge show no crack.
void FillPolygon(const DrawContext& context, std::span<const Vec2> corners, const Paint& paint, bool seamless = false);

// Hard-edged and cheapest: for backgrounds.
void FillRect(const DrawContext& context, Rect area, const Paint& paint);
void FillRoundedRect(const DrawContext& context, Rect area, float radius, const Paint& paint);
// The stroke lies inside the area.
void StrokeRoundedRect(const DrawContext& context, Rect area, float radius, float width, const Paint& paint);

void FillDisc(const DrawContext& context, Vec2 center, float radius, const Paint& paint);
// `radius` is the outer one. A negative sweep runs clockwise.
void StrokeRing(const DrawContext& context, Vec2 center, float radius, float width, const Paint& paint);
void StrokeArc(const DrawContext& context, Vec2 center, float radius, float width, float startAngle, float sweep,
               const Paint& paint, LineEnds ends = LineEnds::Round);
void FillPie(const DrawContext& context, Vec2 center, float radius, float startAngle, float sweep, const Paint& paint);

// Full colour out to `innerRadius`, fading softly to nothing at `radius`.
void Glow(const DrawContext& context, Vec2 center, float radius, Color color, float innerRadius = 0);
// What is left of a glow at a share of the way out.
float GlowStrength(float share);

void StrokeLine(const DrawContext& context, std::span<const Vec2> points, float width, const Paint& paint,
                LineEnds ends = LineEnds::Round);
// A line whose width and colour change along it.
void Ribbon(const DrawContext& context, std::span<const RibbonPoint> points, LineEnds ends = LineEnds::Round);

}  // namespace Shapes
