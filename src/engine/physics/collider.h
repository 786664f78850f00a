// An area that moves with its object and can be found by a point inside it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/scene/component.h"

class Collider : public Component {
public:
    // In the object's units.
    void SetBox(Vec2 size, Vec2 center = {0, 0});
    void SetCircle(float radius, Vec2 center = {0, 0});
    // It must be convex.
    void SetPolygon(std::vector<Vec2> corners);

    // The edge counts as inside.
    bool Contains(Vec2 worldPoint) const;

    std::string layer;
    std::string tag;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Vec2> corners;
    Vec2 circleCenter{0, 0};
    float circleRadius = 0;
};

namespace Physics {

// The enabled collider of the layer that contains a world point. Of several, the one with the lowest z, and then the
// one whose object is nearest.
Collider* OverlapPoint(Vec2 point, std::string_view layer);

}  // namespace Physics
