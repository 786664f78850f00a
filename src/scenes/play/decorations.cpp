#include "scenes/play/decorations.h"

#include <algorithm>
#include <utility>

#include "engine/physics/collider.h"
#include "engine/random.h"
#include "engine/render/light.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/road/map_regenaration.h"
#include "gameplay/road/map_sprites.h"
#include "gameplay/road/trash_child.h"
#include "scenes/play/layers.h"
#include "scenes/play/play_art.h"
#include "scenes/play/theme_look.h"

namespace {

constexpr int slotCount = 6;
// World units along the road from one slot to the next.
constexpr float slotPitch = 2.4f;
// Sideways from the middle of the road: a diagonal's half width, and some air.
constexpr float clearance = 1.4f;
constexpr float scatter = 2.2f;
// Each slot has a smaller companion across the road.
constexpr float companionScale = 0.68f;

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
public:
    // -1 is the left of the road and 1 its right.
    float side = 1;
    int kind = 0;

private:
    void OnEnable() override {
        const MapRegenaration* road = MapRegenaration::instance();
        if (!road || road->isLoading || std::exchange(isPlaced, true)) return;
        SpriteRenderer& sprite = *Object().Get<SpriteRenderer>();
        if (!sprite.sprite) sprite.sprite = MapSprites::AtMost(MapSprites::Current().trashSprites, kind);

        const float y = Object().Position().y;
        const float distance = clearance + sprite.size.x * 0.7f + Random::Float(0, scatter);
        Object().SetPosition(Vec2(RoadXAt(*road, y) + side * distance, y));
        FaceTheLight();
    }

    // The sprites are lit from the top right, however their group was turned and mirrored.
    void FaceTheLight() {
        const Affine& parent = Object().Parent()->WorldMatrix();
        Object().SetLocalScale(Vec3(parent.Determinant() < 0 ? -1 : 1, 1, 1));
        Object().SetLocalRotation(AngleOf(parent.Inverse().Direction({0, 1})) - 90);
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

float DrawSize(const ThemeLook& theme, int kind, float scale) {
    return theme.decorations[kind].size.Draw() * scale;
}

SpriteRenderer& AddDecoration(SceneObject& parent, const ThemeLook& theme, int kind, Vec2 sideAndHeight, float size) {
    const DecorationLook& look = theme.decorations[kind];
    SpriteRenderer& sprite = PlayArt::AddSprite(parent, "Decoration", {}, size, Layer::decoration);
    SceneObject& object = sprite.Object();
    object.SetLocalPosition(0, sideAndHeight.y);
    object.Add<ShadowCaster>().outline = Footprint(look, size);
    auto& body = object.Add<Collider>();
    body.layer = PlayArt::decorationLayer;
    body.SetCircle(size * look.bulk.x / 2);
    auto& roadside = object.Add<Roadside>();
    roadside.side = sideAndHeight.x;
    roadside.kind = kind;
    return sprite;
}

constexpr Vec2 grovePlaces[] = {{1, -7}, {-1, -4}, {1, -2.2f}, {-1, 2.6f}, {1, 5}, {-1, 8}, {1, 11.5f}};

int GroveKind(int place) {
    return place / 2 % 2;
}

}  // namespace

void BuildDecoration(SceneObject& object, const ThemeLook& theme, int kind) {
    auto& group = object.Add<TrashChild>();
    for (int i = 0; i < slotCount; ++i) {
        const float side = i % 2 == 0 ? -1 : 1;
        const float slotSize = DrawSize(theme, kind, 1);
        SpriteRenderer& slot = AddDecoration(object, theme, kind, {side, slotPitch * static_cast<float>(i)}, slotSize);
        const float companionSize = DrawSize(theme, 1 - kind, companionScale);
        AddDecoration(slot.Object(), theme, 1 - kind, {-side, slotPitch / 6}, companionSize);
        group.trashes.emplace_back(slot);
    }
}

std::vector<float> DrawGrove(const ThemeLook& theme) {
    std::vector<float> sizes(groveSize);
    for (int place = 0; place < groveSize; ++place) sizes[place] = DrawSize(theme, GroveKind(place), 1);
    return sizes;
}

void AddGrove(SceneObject& terminal, const ThemeLook& theme, std::span<const float> sizes) {
    for (int place = 0; place < groveSize; ++place) {
        AddDecoration(terminal, theme, GroveKind(place), grovePlaces[place], sizes[place]);
    }
}
