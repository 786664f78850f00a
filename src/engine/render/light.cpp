/*
 * Draws a glow and then darkens it with one wedge for each obstacle nearby. Enabled casters sit in
 * a shared set, from which the light keeps its own short list of pointers. That list is checked
 * before each use and gathered again when the set's version has changed, so a caster that was
 * disabled is not followed. Everything is worked out in world units and turned into pixels only as
 * vertices are added.
 */
#include "engine/render/light.h"

#include <algorithm>
#include <array>

#include "base/shared_state.h"
#include "engine/render/enabled_set.h"
#include "engine/render/outline.h"
#include "engine/render/shapes.h"
#include "engine/scene/scene_object.h"

namespace {

// How far the light may move, in world units, before it looks for obstacles again.
constexpr float gatherMargin = 2;
// A shadow fades in over this share of the reach, so that none pops up.
constexpr float reachFade = 0.25f;

// The two corners that the light grazes, as seen from it.
struct Silhouette {
    Vec2 left;
    Vec2 right;
};

// None when the light is inside the obstacle.
std::optional<Silhouette> SilhouetteOf(const ShadowCaster& caster, Vec2 light) {
    if (caster.outline.empty()) return std::nullopt;
    const Affine& toWorld = caster.Object().WorldMatrix();
    const auto rayTo = [&](Vec2 corner) { return toWorld.Point(corner) - light; };

    // Each ray that lies further to one side replaces the extreme on that side. From a light at
    // (0, 0), corners (2, -1) and (2, 1) give a cross product of 4, so the second becomes `left`
    // and the first stays `right`.
    Vec2 left = rayTo(caster.outline.front());
    Vec2 right = left;
    for (const Vec2 corner : caster.outline) {
        if (Cross(left, rayTo(corner)) > 0) left = rayTo(corner);
        if (Cross(right, rayTo(corner)) < 0) right = rayTo(corner);
    }
    // The corners that set the extremes have a cross product of about zero with themselves, so the
    // test needs some slack.
    constexpr float rounding = 1e-4f;
    const bool enclosesAll = std::ranges::all_of(caster.outline, [&](Vec2 corner) {
        return Cross(right, rayTo(corner)) >= -rounding && Cross(left, rayTo(corner)) <= rounding;
    });
    // Around a light inside the outline no two rays enclose all corners. A cross product of zero
    // or less means a wedge without width, or one of half a turn or more.
    if (!enclosesAll || Cross(right, left) <= 0) return std::nullopt;
    return Silhouette{light + left, light + right};
}

}  // namespace

void ShadowCaster::SetBox(Vec2 size) {
    const Vec2 half = size / 2.0f;
    outline = {-half, {half.x, -half.y}, half, {-half.x, half.y}};
}

void ShadowCaster::OnEnable() {
    Shared<EnabledSet<ShadowCaster>>().Add(*this);
}

void ShadowCaster::OnDisable() {
    Shared<EnabledSet<ShadowCaster>>().Remove(*this);
}

void Light2D::Draw(DrawContext& context) {
    const Vec2 position = Object().Position();
    DrawContext world = context.InWorld();
    Shapes::Glow(world, position, radius, color);

    // Added black would darken nothing, so the shadows must cover the glow instead.
    world.blending = Blending::Normal;
    GatherCasters(position);
    for (const ShadowCaster* caster : casters) DrawShadow(world, position, *caster);
}

void Light2D::GatherCasters(Vec2 position) {
    const auto& enabled = Shared<EnabledSet<ShadowCaster>>();
    if (gatheredAt && gatheredVersion == enabled.Version() && glm::distance(*gatheredAt, position) < gatherMargin) {
        return;
    }
    gatheredAt = position;
    gatheredVersion = enabled.Version();

    casters.clear();
    for (const ShadowCaster* caster : enabled.Items()) {
        // The margin covers the movement allowed between two searches. With a reach of 24, an
        // obstacle 25.5 away is kept, since the light may come 1.9 closer without searching again.
        if (glm::distance(Vec2(caster->Object().Position()), position) < reach + gatherMargin) {
            casters.push_back(caster);
        }
    }
}

// A wedge between the grazing rays, whose sides blur more and more with the distance from the obstacle.
void Light2D::DrawShadow(const DrawContext& world, Vec2 position, const ShadowCaster& caster) const {
    // With a reach of 24, strength is full up to 18, half at 21 and zero at 24. Casters kept only
    // for the margin drop out here.
    const float strength = Clamp01((1 - glm::distance(Vec2(caster.Object().Position()), position) / reach) / reachFade);
    const auto silhouette = strength > 0 ? SilhouetteOf(caster, position) : std::nullopt;
    if (!silhouette) return;

    const auto [left, right] = *silhouette;
    const Vec2 leftRay = glm::normalize(left - position) * shadowLength;
    const Vec2 rightRay = glm::normalize(right - position) * shadowLength;
    const std::array wedge{left, right, right + rightRay, left + leftRay};
    // At length 16 and softness 1.2 this is about 0.34 units.
    const float farBlur = shadowLength * Radians(softness);
    if (!world.IsVisible(Outline::Bounds(wedge).Grown(farBlur))) return;

    const Pixel nearColor = world.Shade(shadowColor.WithAlpha(shadowColor.a * strength));
    // One pixel in world units, so that even the near edge is smoothed.
    const float nearBlur = 1 / world.PixelsPerUnit();
    DrawList& list = world.list;
    list.Begin();
    const auto addRow = [&](Vec2 leftEdge, Vec2 rightEdge, float blur, Pixel shade) {
        // The outer vertices are clear and lie outside the wedge, so the blur widens the shadow
        // and leaves its core whole.
        const int first = list.AddVertex(world.ToPixels(leftEdge + Outline::Normal(leftRay) * blur), {});
        list.AddVertex(world.ToPixels(leftEdge), shade);
        list.AddVertex(world.ToPixels(rightEdge), shade);
        list.AddVertex(world.ToPixels(rightEdge - Outline::Normal(rightRay) * blur), {});
        return first;
    };
    // Colour holds from the first row to the middle one and fades to clear at the last. The middle
    // row takes half the far blur, which keeps the outer sides straight.
    const int first = addRow(left, right, nearBlur, nearColor);
    addRow(left + leftRay / 2.0f, right + rightRay / 2.0f, nearBlur + farBlur / 2, nearColor);
    addRow(left + leftRay, right + rightRay, nearBlur + farBlur, {});
    list.AddGrid(first, 4, 3);
}
