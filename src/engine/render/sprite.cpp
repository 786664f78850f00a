/*
 * Draws a picture into an area as a small textured mesh, optionally with borders that keep their
 * proportions while the middle stretches. For each axis, `Draw` builds a `Stretch`, which maps
 * positions to shares of the picture, and from it the `Cuts`, the lines of the mesh. `AddMesh`
 * then crosses columns with rows and writes the vertices. `Begin` must have chosen the texture
 * before that, as the mesh is added to the current batch.
 */
#include "engine/render/sprite.h"

#include <algorithm>
#include <array>

#include "engine/render/draw_context.h"
#include "engine/render/sprite_image.h"

namespace {

// How one axis of the picture is laid over the same axis of the area.
struct Stretch {
    // The borders shrink together when the area is too small for them.
    Stretch(float start, float length, float spriteLength, Vec2 borders, float borderScale)
        : start(start), length(length) {
        const float both = borders.x + borders.y;
        const bool isSliced = both > 0 && borderScale > 0;
        // With borders of 16 and 16, a picture length of 64 and a border scale of 1, a length of
        // 100 keeps scale 1 and puts the knots 16 from either end, at shares 0.25 and 0.75. A
        // length of 16 lowers the scale to 0.5, making each border 8. Without slicing the scale is
        // 0 and the knots fall on the two ends.
        const float scale = isSliced ? std::min(borderScale, length / both) : 0;
        wholeLength = isSliced ? spriteLength * scale : length;
        knots = {start + borders.x * scale, start + length - borders.y * scale};
        knotShares = isSliced ? Vec2(borders.x / spriteLength, 1 - borders.y / spriteLength) : Vec2(0, 1);
    }

    // In the example of length 100, positions 10, 50 and 90 give about 0.16, 0.5 and 0.84.
    // Clamping lets a rim outside the area repeat the picture's edge. Equal knots leave no
    // position for the last line, so it does not divide by zero.
    float ShareAt(float position) const {
        if (position <= knots.x) return Clamp01((position - start) / wholeLength);
        if (position >= knots.y) return Clamp01(1 - (start + length - position) / wholeLength);
        return Clamp01(Lerp(knotShares.x, knotShares.y, (position - knots.x) / (knots.y - knots.x)));
    }

    float start;
    float length;
    // What the whole picture would measure at the scale of its borders.
    float wholeLength;
    // Where the stretched middle begins and ends, in the area and as shares of the picture.
    Vec2 knots;
    Vec2 knotShares;
};

// The lines at which the mesh is cut along one axis.
struct Cuts {
    struct Cut {
        float position;
        float share;
        // Marks the outer line of a soft edge, where the mesh is transparent.
        bool isClear;
    };

    // A smooth edge fades over `rim`, of which `inset` lies inside the shown part.
    Cuts(const Stretch& stretch, float shownFrom, float shownTo, float rim, float inset) {
        const float low = stretch.start + stretch.length * shownFrom;
        const float high = stretch.start + stretch.length * shownTo;
        // Keeps the two inner edges from crossing when the shown part is narrower than the rim.
        inset = std::min(inset, (high - low) / 2);
        const auto add = [&](float position, bool isClear) {
            cuts[count++] = {position, stretch.ShareAt(position), isClear};
        };

        if (rim > 0) add(low + inset - rim, true);
        add(low + inset, false);
        for (const float knot : {stretch.knots.x, stretch.knots.y}) {
            // The strict comparison keeps the cuts ascending, and drops knots that are hidden or
            // coincide with an edge, as they do in an unsliced picture.
            if (knot > low + inset && knot < high - inset) add(knot, false);
        }
        add(high - inset, false);
        if (rim > 0) add(high - inset + rim, true);
    }

    std::span<const Cut> All() const { return std::span(cuts).first(count); }

    // At most two rim lines, two edges and two knots. For 0 to 100 with a rim of 1 and an inset of
    // 0.5 they are -0.5, 0.5, 16, 84, 99.5 and 100.5.
    std::array<Cut, 6> cuts{};
    int count = 0;
};

void AddMesh(const DrawContext& context, const Cuts& columns, const Cuts& rows, const Paint& paint) {
    // Indices count within the batch, so its present vertex count is the index of the next vertex.
    const int first = context.list.Batches().back().vertexCount;
    for (const Cuts::Cut& row : rows.All()) {
        for (const Cuts::Cut& column : columns.All()) {
            const Vec2 point{column.position, row.position};
            const Pixel color = row.isClear || column.isClear ? Pixel() : context.Shade(paint.At(point));
            // Picture rows run downwards while the area's y axis points up, so the vertical share
            // is flipped.
            context.list.AddVertex(context.ToPixels(point), color, {column.share, 1 - row.share});
        }
    }
    context.list.AddGrid(first, columns.count, rows.count);
}

}  // namespace

Sprite Sprite::FromPicture(Picture picture, std::string name) {
    // An empty picture gives a sprite without an image, which has size 0 and draws nothing.
    return picture.IsEmpty() ? Sprite() : Sprite(std::make_shared<SpriteImage>(std::move(name), std::move(picture)));
}

const std::string& Sprite::Name() const {
    // Static, so that the returned reference stays valid when there is no image.
    static const std::string none;
    return image ? image->name : none;
}

Vec2 Sprite::Size() const {
    return image ? image->size : Vec2(0);
}

Sprite Sprite::WithPivot(Vec2 newPivot) const {
    Sprite copy = *this;
    copy.pivot = newPivot;
    return copy;
}

Sprite Sprite::Sliced(SliceBorders newBorders) const {
    Sprite copy = *this;
    copy.borders = newBorders;
    return copy;
}

void Sprite::Draw(const DrawContext& context, Rect area, const Paint& paint, const SpriteOptions& options) const {
    const Vec2 shown = options.shownTo - options.shownFrom;
    // A shown range that is empty or reversed draws nothing.
    const bool hasArea = area.size.x > 0 && area.size.y > 0 && shown.x > 0 && shown.y > 0;
    if (!image || !hasArea || (paint.from.a <= 0 && paint.to.a <= 0) || !context.IsVisible(area)) return;
    const bool waits = context.list.IsStill();
    // A picture that is not ready is left out of this frame. Stills ask with `waits` set, since
    // they have no later frame in which to show it.
    if (!image->IsReady(waits)) return;

    const Stretch across(area.min.x, area.size.x, Size().x, {borders.left, borders.right}, options.borderScale);
    const Stretch up(area.min.y, area.size.y, Size().y, {borders.bottom, borders.top}, options.borderScale);
    const Vec2 scales = context.AxisScales();
    // One pixel in the area's units: 0.02 at 50 pixels per unit. It is needed where ink touches
    // the picture's edge or the shown range cuts through it; elsewhere the picture's own clear
    // margin serves as the soft edge.
    const Vec2 rim = image->InkReachesEdge() || shown != Vec2(1) ? 1.0f / scales : Vec2(0);
    const Vec2 inset = options.seamless ? Vec2(0) : rim / 2.0f;

    // The level is chosen by the size of the whole picture at border scale, not by the area, so a
    // widely stretched panel does not ask for more detail than its borders show.
    context.list.Begin(image->LevelFor(Vec2(across.wholeLength, up.wholeLength) * scales, waits));
    AddMesh(context, Cuts(across, options.shownFrom.x, options.shownTo.x, rim.x, inset.x),
            Cuts(up, options.shownFrom.y, options.shownTo.y, rim.y, inset.y), paint);
}
