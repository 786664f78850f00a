// A named node of the scene, which owns its children and its components.
#pragma once

#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

class SceneObject final : public Tracked, public Transform {
    struct Key {};

public:
    SceneObject(Key, std::string name) : name(std::move(name)) {}

    // An active object at its parent's centre; without a parent, a root of the scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    SceneObject& AddChild(std::string childName) { return Create(std::move(childName), this); }

    // References to it and to all below it read as absent at once. The memory lasts until the frame ends, so an object
    // may destroy itself.
    void Destroy();

    bool IsActive() const { return isActive; }
    // It and all of its ancestors are active.
    bool IsActiveInScene() const { return isActiveInScene; }
    void SetActive(bool active);

    SceneObject* Parent() const { return parent; }
    SceneObject& Root();
    bool IsInside(const SceneObject& ancestor) const;
    // Becomes the last child. Keeping the world place keeps position and rotation; the local scale stays as it is.
    void SetParent(SceneObject* newParent, bool keepWorldPlace = false);

    std::list<SceneObject>& Children() { return children; }
    const std::list<SceneObject>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    // Throws for an index out of range.
    SceneObject& Child(int index);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    // The first object of that name below this one, depth first.
    SceneObject* Find(std::string_view wanted);

    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }

    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* present = Get<T>();
        return present ? *present : Add<T>();
    }

    // On this object or below it, depth first, active or not.
    template <class T>
    T* GetInChildren() const {
        T* match = Get<T>();
        for (auto child = children.begin(); !match && child != children.end(); ++child) {
            match = child->GetInChildren<T>();
        }
        return match;
    }

    // On this object or the nearest ancestor that has one.
    template <class T>
    T* GetInParents() const {
        T* match = Get<T>();
        return match || !parent ? match : parent->GetInParents<T>();
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    std::string name;
    // The scene whose unloading destroys this object, while it is a root.
    int scene = 0;

private:
    friend class SceneGraph;

    Component& Adopt(std::unique_ptr<Component> component);
    std::list<SceneObject>& Siblings() const;
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void NotifyDestroyed();
    void EndLifeOfTree();

    SceneObject* parent = nullptr;
    std::list<SceneObject>::iterator place;
    std::list<SceneObject> children;
    std::vector<std::unique_ptr<Component>> components;
    bool isActive = true;
    bool isActiveInScene = true;
    bool isDestroyed = false;
};
