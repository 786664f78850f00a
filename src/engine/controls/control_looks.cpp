/*
 * Keeps at most one look per control and applies those that concern a graphic to its drawing
 * context. The owner is followed through a plain pointer, so it must outlive its entry in the
 * list.
 */
#include "engine/controls/control_looks.h"

#include <algorithm>

#include "engine/render/draw_context.h"

namespace {

constexpr float hoverGrowth = 0.04f;
constexpr float pressShrinkage = 0.06f;
// A larger control moves its edges only as far as one of this many units would.
constexpr float largestFullyScaled = 160;
constexpr float hoverGlare = 0.1f;
constexpr float pressGlare = 0.12f;

// Scales about the part's centre, in pixels. At lift 1 a part of 160 units grows by 4% and one of
// 320 by 2%, so the edges of both move 3.2 units.
Affine Swelling(const SceneObject& part, float lift, const Affine& canvasToPixels) {
    const float extent = std::max({part.Size().x, part.Size().y, largestFullyScaled});
    const float scale = 1 + lift * (lift > 0 ? hoverGrowth : pressShrinkage) * largestFullyScaled / extent;
    const Vec2 center = canvasToPixels.Point(part.WorldMatrix().Point(part.LocalRect().Center()));
    // This offset keeps the centre where it is.
    return {{scale, 0}, {0, scale}, center * (1 - scale)};
}

}  // namespace

void ControlLooks::Set(ControlLook look) {
    std::erase_if(looks, [&](const ControlLook& each) { return each.owner == look.owner; });
    if (look.lift != 0 || look.alpha != 1) looks.push_back(std::move(look));
}

float ControlLooks::Apply(const SceneObject& object, DrawContext& context) const {
    float glare = 0;
    for (const ControlLook& look : looks) {
        if (!object.IsInside(look.owner->Object())) continue;
        context.alpha *= look.alpha;
        // The fade reaches everything inside the owner, but lift only what is inside the moving
        // part.
        if (look.lift == 0 || !look.movingPart || !object.IsInside(*look.movingPart)) continue;
        context.toPixels = Swelling(*look.movingPart, look.lift, context.worldToPixels) * context.toPixels;
        // With nested controls the scales multiply, whereas the glare is that of the last match in
        // the list.
        glare = look.lift * (look.lift > 0 ? hoverGlare : pressGlare);
    }
    return glare;
}
