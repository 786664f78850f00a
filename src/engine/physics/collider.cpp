/*
 * Collider holds one shape in its object's units, either a circle or a convex polygon, and a
 * positive radius is what tells them apart. Enabling and disabling keep a shared set up to date,
 * which OverlapPoint searches, asking each collider of the layer whether it contains the point.
 */
#include "engine/physics/collider.h"

#include "base/shared_state.h"
#include "engine/render/enabled_set.h"
#include "engine/scene/scene_object.h"

namespace {

// Keeps a point on the seam between two tiles from falling through the rounding.
constexpr float edgeTolerance = 1e-3f;

// The corners may run either way round.
bool IsInConvex(const std::vector<Vec2>& corners, Vec2 point) {
    bool isLeftOfAny = false;
    bool isRightOfAny = false;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 edge = corners[(i + 1) % corners.size()] - corners[i];
        // Grows with both the edge's length and the point's distance from its line, so the
        // tolerance is scaled by the length too. Beside an edge of length 4, a point 0.0005 off
        // gives 0.002, below the tolerance of 0.004, and counts as on neither side.
        const float side = Cross(edge, point - corners[i]);
        const float tolerance = edgeTolerance * glm::length(edge);
        isLeftOfAny |= side > tolerance;
        isRightOfAny |= side < -tolerance;
        if (isLeftOfAny && isRightOfAny) return false;
    }
    // On neither side of every edge means that there is no area: no corners at all, or all in one
    // place.
    return isLeftOfAny || isRightOfAny;
}

}  // namespace

void Collider::SetBox(Vec2 size, Vec2 center) {
    const Rect box = Rect::Around(center, size);
    SetPolygon({box.min, {box.Max().x, box.min.y}, box.Max(), {box.min.x, box.Max().y}});
}

void Collider::SetCircle(float radius, Vec2 center) {
    corners.clear();
    circleCenter = center;
    circleRadius = radius;
}

void Collider::SetPolygon(std::vector<Vec2> newCorners) {
    corners = std::move(newCorners);
    // Contains looks at the radius first, so an old circle would otherwise hide the polygon.
    circleRadius = 0;
}

bool Collider::Contains(Vec2 worldPoint) const {
    const Affine& toWorld = Object().WorldMatrix();
    // An object scaled to nothing has no inverse, and no area to hit.
    if (toWorld.Determinant() == 0) return false;
    // Far along the road, subtracting first keeps the precision that a full inverse would lose.
    const Vec2 point = toWorld.Inverse().Direction(worldPoint - toWorld.origin);
    return circleRadius > 0 ? glm::distance(point, circleCenter) <= circleRadius + edgeTolerance
                            : IsInConvex(corners, point);
}

void Collider::OnEnable() {
    Shared<EnabledSet<Collider>>().Add(*this);
}

void Collider::OnDisable() {
    Shared<EnabledSet<Collider>>().Remove(*this);
}

Collider* Physics::OverlapPoint(Vec2 point, std::string_view layer) {
    const auto rank = [&](const Collider& collider) {
        const Vec3 position = collider.Object().Position();
        // Pairs compare z first: z 0 at distance 3 beats z 1 at distance 0.5.
        return std::pair(position.z, glm::distance(Vec2(position), point));
    };
    Collider* best = nullptr;
    for (Collider* collider : Shared<EnabledSet<Collider>>().Items()) {
        if (collider->layer == layer && collider->Contains(point) && (!best || rank(*collider) < rank(*best))) {
            best = collider;
        }
    }
    return best;
}
