// The rings on the road, and what flies from it to the progress bar.
#include "gameplay/delayed_action.h"
#include "gameplay/feedback/circle_efx.h"
#include "gameplay/feedback/object_move_efx.h"
#include "gameplay/feedback/process_slider_helper.h"
#include "gameplay/object_pool.h"
#include "gameplay/road/map_regenaration.h"

namespace {

void SpawnRing(const Template& ring, Vec3 point) {
    if (ring) ObjectPool::Spawn<CircleEfx>(ring).Run(point);
}

// Turns a world position into the parent's own coordinates and flattens z to 0. With an unscaled,
// unrotated parent at (2, 1), the point (5, 3) becomes (3, 2). Without a parent the position is
// kept as it is.
Vec3 LocalPoint(const SceneObject* parent, Vec3 position) {
    return parent ? Vec3(parent->WorldMatrix().Inverse().Point(position), 0) : position;
}

}  // namespace

void MapRegenaration::DelayedCall(float delay, Action action) {
    StartTask(DoActionAfterDelay(delay, std::move(action)));
}

void MapRegenaration::SpawnEfxOnMoving(float delayEfxSpawn, Vec3 nextPoint, bool isPerfect) {
    MapRegenaration& road = *Ref(instance());
    road.DelayedCall(delayEfxSpawn, [&road, nextPoint, isPerfect] {
        // The skin is looked up when the delay ends, not when the call is made. If the road was
        // reset meanwhile, there is no skin and the ring is dropped.
        if (const MapPrefab* skin = road.currentMap) {
            SpawnRing(isPerfect ? skin->perfectEfxPrefab : skin->normalEfxPrefab, nextPoint);
        }
    });
}

void MapRegenaration::SpawnStarEfx(float delayEfxSpawn, Vec3 nextPoint) {
    MapRegenaration& road = *Ref(instance());
    road.DelayedCall(delayEfxSpawn, [&road, nextPoint] { SpawnRing(road.starEfxPrefab, nextPoint); });
}

void MapRegenaration::SpawnObjMoveEfx(float delayEfxSpawn, int starCount) {
    MapRegenaration& road = *Ref(instance());
    if (!road.objMoveEfxPrefab || !road.checkPointSlider) return;
    // The target and the bend are fixed now, before the delay, so the flight doesn't follow a
    // handle that moves on in the meantime.
    const Vec3 target = LocalPoint(road.objMoveEfxRoot.Get(), road.checkPointSlider->sliderHandle->Position());
    const Vec3 bend = ObjectMoveEfx::RandomDir();

    road.DelayedCall(delayEfxSpawn, [&road, starCount, target, bend] {
        // A road that was reset during the delay gets no flier.
        if (road.isLoading) return;
        auto& flier = ObjectPool::Spawn<ObjectMoveEfx>(road.objMoveEfxPrefab, road.objMoveEfxRoot.Get());
        // A negative count sends a plain circle, which colours no mark. From 0 up it sends a star,
        // and the count is the index of the mark to colour.
        if (starCount < 0) return flier.Run(ObjectMoveType::CIRCLE, 0, {}, {}, target, 0, bend);
        const auto colourMark = [&road, starCount] { road.ChangeColorCheckpoint(starCount, false); };
        flier.Run(ObjectMoveType::STAR, 0, colourMark, {}, target, 0, bend);
    });
}

// A star of the last run must not colour a mark of the next.
void MapRegenaration::RecallFlyingObjects() {
    ObjectPool::RecycleAll(objMoveEfxPrefab);
}
