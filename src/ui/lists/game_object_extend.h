// A list container: it clones a template under a content rectangle and keeps the clones in order.
#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

class CanvasGroup;

struct ItemRect {
    // The item's first child, which a list may fade or hide while the item itself keeps its place.
    Ref<SceneObject> child;
    Ref<SceneObject> transform;
    Ref<CanvasGroup> canvasGroup;
    Ref<Component> component;
};

class GameObjectExtend : public Component {
public:
    // Both give the clone's T, or none when it has no T or there is no template.
    template <class T>
    T* Add(bool worldPositionStays = false) {
        return Add<T>(item, contentRect.Get(), worldPositionStays);
    }

    template <class T>
    T* Add(const Template& original, SceneObject* parent, bool worldPositionStays) {
        SceneObject* clone = AddClone(original, parent, worldPositionStays);
        if (!clone) return nullptr;
        T* component = clone->Get<T>();
        items.back().component = component;
        return component;
    }

    // The component that was asked for when the item was added.
    template <class T>
    T* Get(int index) const {
        return HasIndex(index) ? dynamic_cast<T*>(items[index].component.Get()) : nullptr;
    }

    template <class T>
    T* Get(const SceneObject& child) const {
        return Get<T>(IndexOf(child));
    }

    // By the item's first child, and by the item itself; -1 when there is none.
    int IndexOf(const SceneObject& child) const;
    int IndexOfTransform(const SceneObject& transform) const;

    virtual void RemoveChild(int index, bool destroy);
    // Destroys every item, whatever `destroy` says.
    virtual void RemoveAllChildren(bool destroy = true);

    int itemsLength() const { return static_cast<int>(items.size()); }

    Template item;
    // Off, one clone that is no item stays on show.
    bool hideItem = true;
    Ref<SceneObject> contentRect;

    // The template's size, measured at creation.
    Vec2 itemSize{};
    std::vector<ItemRect> items;

protected:
    void OnCreate() override;
    virtual SceneObject* AddClone(const Template& original, SceneObject* parent, bool worldPositionStays);

    bool HasIndex(int index) const { return index >= 0 && index < itemsLength(); }
};
