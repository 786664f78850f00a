/*
 * Sets up a group of decoration slots, then shows, turns and shifts them together. OnCreate hides
 * every slot; SetSize gives the kept ones their sprite and lists them in allTrashes. The other
 * calls that touch slots work on that list, so SetSize must come before them. A shift is
 * remembered in offset until OnDisable takes it back.
 */
#include "gameplay/road/trash_child.h"

#include <algorithm>

#include "base/text.h"
#include "engine/random.h"
#include "engine/render/light.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "gameplay/road/map_sprites.h"
#include "gameplay/transform_extensions.h"

namespace {

constexpr int slotsForASingle = 4;

// The object goes too, or its shadow would stay.
void Show(SpriteRenderer& slot, bool isShown) {
    slot.SetEnabled(isShown);
    slot.Object().SetActive(isShown);
}

void CastShadow(SpriteRenderer& slot, bool casts) {
    // A slot without a caster is passed over.
    if (auto* caster = slot.Object().Get<ShadowCaster>()) caster->SetEnabled(casts);
}

}  // namespace

void TrashChild::OnCreate() {
    for (const Ref<SpriteRenderer>& slot : trashes) {
        CastShadow(*slot, false);
        Show(*slot, false);
    }
}

void TrashChild::OnDisable() {
    MoveSlots(-offset);
    offset = {};
}

void TrashChild::SetSize(int size, bool enabledCollider) {
    allTrashes.clear();
    // A single decoration would otherwise show the same slot each time, since the first in the
    // list is the one kept.
    if (size == 1) BringRandomSlotForward();
    currSize = size;

    const Sprite sprite = MapSprites::AtMost(MapSprites::Current().trashSprites, Contains(Object().name, "01") ? 1 : 0);
    for (const Ref<SpriteRenderer>& slot : trashes) {
        // With five slots and a size of 2, the first two are kept and three are destroyed. If the
        // size exceeds the number of slots, all are kept.
        if (std::ssize(allTrashes) >= size) {
            slot->Object().Destroy();
            continue;
        }
        slot->sprite = sprite;
        CastShadow(*slot, enabledCollider);
        Show(*slot, true);
        allTrashes.push_back(slot);
    }
}

void TrashChild::BringRandomSlotForward() {
    if (trashes.empty()) return;
    Ref<SpriteRenderer>& first = trashes.front();
    Ref<SpriteRenderer>& chosen = trashes[Random::Int(0, std::min(slotsForASingle, static_cast<int>(trashes.size())))];
    // The two slots trade places on screen as well as in the list, so the chosen one appears where
    // the first stood.
    const Vec3 firstPlace = first->Object().LocalPosition();
    first->Object().SetLocalPosition(chosen->Object().LocalPosition());
    chosen->Object().SetLocalPosition(firstPlace);
    std::swap(first, chosen);
}

void TrashChild::SetFlip(float x, float y) {
    TransformExtensions::SetScale(Object(), x, y);
}

void TrashChild::SetChildRotate(float rotate) {
    if (!canRotate) return;
    for (const Ref<SpriteRenderer>& slot : allTrashes) slot->Object().SetLocalRotation(rotate);
}

void TrashChild::SetChildPositionOffset(float x, float y, float z) {
    // Only the latest shift is remembered, so a second call before OnDisable would leave the first
    // one in place.
    offset = {x, y, z};
    MoveSlots(offset);
}

void TrashChild::MoveSlots(Vec3 by) {
    for (const Ref<SpriteRenderer>& slot : allTrashes) {
        // A slot may already be gone when OnDisable moves the group back.
        if (slot) slot->Object().SetLocalPosition(slot->Object().LocalPosition() + by);
    }
}

void TrashChild::SetActive(bool active) {
    for (const Ref<SpriteRenderer>& slot : allTrashes) Show(*slot, active);
}

void TrashChild::SetHide(bool isRandom) {
    // The empty check also keeps the random pick below from indexing an empty list.
    if (!isRandom || allTrashes.empty()) return SetActive(true);
    Show(*allTrashes[Random::Int(0, static_cast<int>(allTrashes.size()))], false);
}
