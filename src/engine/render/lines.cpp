/*
 * Turns a line into a strip of triangles with soft edges. Points become sections in pixels, each
 * section becomes a row of four vertices, and a grid joins the rows; open lines then get a cap at
 * each end. Working in pixels keeps the clear rim about one pixel wide at any zoom. The scratch
 * vectors are shared by all lines, so a span of sections holds only until the next line is drawn.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "base/shared_state.h"
#include "engine/render/outline.h"
#include "engine/render/shapes.h"

namespace {

// Across a line lie a clear rim, the two sides of its solid core, and the other rim.
constexpr int verticesAcross = 4;

// A point of the line in pixels.
struct Section {
    Vec2 center;
    float coreRadius;
    Pixel color;
};

// Kept from line to line, so that drawing allocates nothing.
struct Scratch {
    std::vector<RibbonPoint> points;
    std::vector<Section> sections;
};

std::span<const Section> ToSections(const DrawContext& context, std::span<const RibbonPoint> points) {
    // The square root of the area factor gives one scale for uneven stretching: 2 by 8 counts as
    // 4. A mirrored transform has a negative determinant, hence `abs`.
    const float scale = std::sqrt(std::abs(context.toPixels.Determinant()));
    auto& sections = Shared<Scratch>().sections;
    sections.clear();
    for (const auto& [position, width, color] : points) {
        const Vec2 center = context.ToPixels(position);
        // Points that coincide have no direction between them, which the corners and ends need.
        if (!sections.empty() && glm::distance(center, sections.back().center) < 0.005f) continue;
        // A line thinner than a pixel grows fainter instead.
        const float pixels = width * scale;
        // The rim fades across one pixel, so half of it counts as width: 5 pixels give a core
        // radius of 2 with a rim from 2 to 3. A width of 0.4 has no core and 0.4 of the opacity.
        sections.push_back(
            {center, std::max(pixels - 1, 0.0f) / 2, context.Shade(color.WithAlpha(color.a * Clamp01(pixels)))});
    }
    return sections;
}

int AddAcross(DrawList& list, const Section& section, Vec2 side) {
    const int first = list.AddVertex(section.center - side * (section.coreRadius + 1), {});
    list.AddVertex(section.center - side * section.coreRadius, section.color);
    list.AddVertex(section.center + side * section.coreRadius, section.color);
    list.AddVertex(section.center + side * (section.coreRadius + 1), {});
    return first;
}

// A fan around the hub fills the core, and a grid of core and rim pairs makes the soft edge. The
// spokes turn from `side` through `ahead` to the opposite side. Pairs follow the hub directly, so
// the previous core vertex is always `core - 2`.
void AddRoundEnd(DrawList& list, const Section& end, Vec2 side, Vec2 ahead) {
    const int segments = Outline::SegmentCount(end.coreRadius + 1, 180);
    const int hub = list.AddVertex(end.center, end.color);
    for (int i = 0; i <= segments; ++i) {
        const Vec2 turn = DirectionAt(180.0f * static_cast<float>(i) / static_cast<float>(segments));
        const Vec2 spoke = side * turn.x + ahead * turn.y;
        const int core = list.AddVertex(end.center + spoke * end.coreRadius, end.color);
        list.AddVertex(end.center + spoke * (end.coreRadius + 1), {});
        if (i > 0) list.AddTriangle(hub, core - 2, core);
    }
    list.AddGrid(hub + 1, 2, segments + 1);
}

void AddEnd(DrawList& list, const Section& end, const Section& neighbour, LineEnds ends) {
    const Vec2 ahead = glm::normalize(end.center - neighbour.center);
    const Vec2 side = Outline::Normal(ahead);
    if (ends == LineEnds::Round) return AddRoundEnd(list, end, side, ahead);
    const int first = AddAcross(list, end, side);
    // A flat end fades to clear over one more pixel.
    AddAcross(list, {end.center + ahead, end.coreRadius, {}}, side);
    list.AddGrid(first, verticesAcross, 2);
}

bool IsRibbonVisible(const DrawContext& context, std::span<const RibbonPoint> points) {
    Rect bounds{points.front().position};
    // The box reaches a full width to each side of the point, twice what a straight line needs, to
    // leave room for mitred corners.
    for (const RibbonPoint& point : points) bounds = bounds.Union(Rect::Around(point.position, Vec2(2 * point.width)));
    return context.IsVisible(bounds);
}

}  // namespace

void Shapes::Ribbon(const DrawContext& context, std::span<const RibbonPoint> points, LineEnds ends) {
    if (points.empty() || !IsRibbonVisible(context, points)) return;
    const auto sections = ToSections(context, points);
    const int count = static_cast<int>(sections.size());
    if (count < 2) return;

    const bool closed = ends == LineEnds::Closed;
    // Closed lines wrap around, so -1 is the last section. Open lines repeat the end section; the
    // direction there is zero, and `Outline::Mitre` then returns the plain normal of the only
    // edge.
    const auto at = [&](int i) -> const Section& {
        return sections[closed ? (i + count) % count : std::clamp(i, 0, count - 1)];
    };
    // A closed line adds its first row again at the end: 4 sections make 5 rows, and the grid
    // meets itself.
    const int rows = closed ? count + 1 : count;

    DrawList& list = context.list;
    list.Begin();
    // Triangles count vertices from the start of the batch, which may already hold other meshes,
    // so this must be read after `Begin` and before the first vertex.
    const int first = list.Batches().back().vertexCount;
    for (int i = 0; i < rows; ++i) {
        AddAcross(list, at(i), Outline::Mitre(at(i).center - at(i - 1).center, at(i + 1).center - at(i).center));
    }
    list.AddGrid(first, verticesAcross, rows);
    if (closed) return;
    AddEnd(list, at(0), at(1), ends);
    AddEnd(list, at(count - 1), at(count - 2), ends);
}

void Shapes::StrokeLine(const DrawContext& context, std::span<const Vec2> points, float width, const Paint& paint,
                        LineEnds ends) {
    auto& ribbon = Shared<Scratch>().points;
    ribbon.clear();
    // `Ribbon` writes only to the shared sections, so these points stay intact while it reads
    // them.
    for (const Vec2 point : points) ribbon.push_back({point, width, paint.At(point)});
    Ribbon(context, ribbon, ends);
}
