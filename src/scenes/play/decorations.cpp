#include "scenes/play/decorations.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/random.h"
#include "engine/render/light.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/road/map_regenaration.h"
#include "gameplay/road/trash_child.h"
#include "scenes/play/layers.h"
#include "scenes/play/play_art.h"
#include "scenes/play/theme_look.h"

namespace {

constexpr int slotCount = 6;
// World units along the road from one slot to the next.
constexpr float slotPitch = 1.9f;
// Sideways from the middle of the road: a diagonal's half width, and some air.
constexpr float clearance = 1.3f;
constexpr float scatter = 2.4f;

// The road only ever climbs, so it crosses each height once.
float RoadXAt(const MapRegenaration& road, float y) {
    const auto height = [](const Ref<MapChild>& tile) { return tile->Object().Position().y; };
    const auto above = std::ranges::upper_bound(road.allMaps, y, {}, height);
    if (above == road.allMaps.begin()) return 0;
    const Vec2 from = (*std::prev(above))->Object().Position();
    if (above == road.allMaps.end()) return from.x;
    const Vec2 to = (*above)->Object().Position();
    return Lerp(from.x, to.x, (y - from.y) / (to.y - from.y));
}

// A decoration is put down before the road beyond it exists, so it finds its place when it is first shown.
class Roadside : public Component {
    void OnEnable() override {
        const MapRegenaration* road = MapRegenaration::instance();
        if (!road || road->isLoading || std::exchange(isPlaced, true)) return;

        // The light comes from one side, however the group was mirrored.
        const SceneObject& group = *Object().Parent();
        Object().SetLocalScale(Vec3(group.LocalScale().x, 1, 1));

        const float y = Object().Position().y;
        const float reach = Object().Get<SpriteRenderer>()->size.x * 0.7f;
        const float distance = clearance + reach + Random::Float(0, scatter);
        Object().SetPosition(Vec2(RoadXAt(*road, y) + Side(*road) * distance, y));
    }

    // Left and right by turns, counted over all the decorations of the road.
    float Side(const MapRegenaration& road) const {
        std::size_t before = 0;
        for (const Ref<TrashChild>& group : road.allTrashes) {
            if (!group) continue;
            for (const Ref<SpriteRenderer>& slot : group->allTrashes) {
                if (&slot->Object() == &Object()) return before % 2 == 0 ? -1 : 1;
                ++before;
            }
        }
        return 1;
    }

    bool isPlaced = false;
};

std::vector<Vec2> Footprint(const DecorationLook& look, float size) {
    std::vector<Vec2> outline;
    for (int i = 0; i < look.corners; ++i) {
        const float angle = 90 + 360 * static_cast<float>(i) / static_cast<float>(look.corners);
        outline.push_back(DirectionAt(angle) * look.bulk * size / 2.0f);
    }
    return outline;
}

}  // namespace

void BuildDecoration(SceneObject& object, const DecorationLook& look) {
    auto& group = object.Add<TrashChild>();
    group.canRotate = true;
    for (int i = 0; i < slotCount; ++i) {
        const float size = look.size.Draw();
        SpriteRenderer& sprite = PlayArt::AddSprite(object, "Slot", {}, size, Layer::decoration);
        SceneObject& slot = sprite.Object();
        slot.SetLocalPosition(0, slotPitch * static_cast<float>(i));
        slot.Add<ShadowCaster>().outline = Footprint(look, size);
        auto& body = slot.Add<Collider>();
        body.layer = PlayArt::decorationLayer;
        body.SetCircle(size * look.bulk.x / 2);
        slot.Add<Roadside>();
        group.trashes.emplace_back(sprite);
    }
}
