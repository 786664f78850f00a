/*
 * Clones a template into a list of entries, and finds and removes the clones by their position in
 * that list. AddClone appends, and the header's Add relies on this when it stores the component in
 * the last entry. A removal shifts the later entries down, so an index found earlier may no longer
 * fit.
 */
#include "ui/lists/game_object_extend.h"

#include <algorithm>

#include "engine/render/canvas.h"

namespace {

int IndexBy(const std::vector<ItemRect>& items, Ref<SceneObject> ItemRect::*field, const SceneObject& wanted) {
    const auto match = std::ranges::find_if(items, [&](const ItemRect& entry) { return entry.*field == &wanted; });
    return match == items.end() ? -1 : static_cast<int>(match - items.begin());
}

}  // namespace

void GameObjectExtend::OnCreate() {
    if (!item) return;
    // The size is read from a real clone, which never enters items.
    SceneObject& sample = item.Clone(contentRect.Get(), !hideItem);
    itemSize = sample.Size();
    if (hideItem) sample.Destroy();
}

SceneObject* GameObjectExtend::AddClone(const Template& original, SceneObject* parent, bool worldPositionStays) {
    if (!original) return nullptr;
    // To keep its world position, the clone is made without a parent and attached afterwards.
    SceneObject& clone = original.Clone(worldPositionStays ? nullptr : parent);
    if (worldPositionStays) clone.SetParent(parent, true);
    clone.SetActive(true);
    clone.SetLocalScale(1);

    ItemRect& entry = items.emplace_back();
    entry.transform = clone;
    if (clone.ChildCount() > 0) {
        entry.child = clone.Child(0);
        entry.canvasGroup = entry.child->Get<CanvasGroup>();
    }
    return &clone;
}

int GameObjectExtend::IndexOf(const SceneObject& child) const {
    return IndexBy(items, &ItemRect::child, child);
}

int GameObjectExtend::IndexOfTransform(const SceneObject& transform) const {
    return IndexBy(items, &ItemRect::transform, transform);
}

void GameObjectExtend::RemoveChild(int index, bool destroy) {
    if (!HasIndex(index)) return;
    // Copied out first, because the erase below removes the entry that holds it.
    const Ref<SceneObject> object = items[index].transform;
    items.erase(items.begin() + index);
    if (object) destroy ? object->Destroy() : object->SetParent(nullptr);
}

void GameObjectExtend::RemoveAllChildren(bool /*destroy*/) {
    // Going from the back keeps the indexes still to come valid.
    for (int i = itemsLength() - 1; i >= 0; --i) RemoveChild(i, true);
}
