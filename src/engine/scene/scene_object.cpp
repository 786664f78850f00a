/*
 * Keeps the tree of scene objects: creating, moving, hiding and destroying them, and telling their
 * components about it. Objects live in their parent's list or among the graph's roots, and move
 * between lists by splicing, so their addresses and `place` stay valid. Changes of activity run
 * through RefreshActivity, which updates the flags of the subtree before it calls the components.
 * A destroyed object only moves to the graph's `destroyed` list, so references to it hold until
 * the graph frees it.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include "base/console.h"
#include "base/shared_state.h"
#include "engine/scene/scene_graph.h"

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    if (parent && parent->isDestroyed) ThrowAbsentObject();
    auto& graph = Shared<SceneGraph>();
    auto& siblings = parent ? parent->children : graph.roots;
    SceneObject& object = siblings.emplace_back(Key{}, std::move(name));
    object.place = std::prev(siblings.end());
    object.parent = parent;
    object.AttachTo(parent);
    object.scene = graph.activeScene;
    object.isActiveInScene = parent == nullptr || parent->isActiveInScene;
    return object;
}

void SceneObject::Destroy() {
    if (isDestroyed) return;
    // Set before any handler runs, so that a handler which destroys the object again returns at
    // once.
    isDestroyed = true;
    auto& destroyed = Shared<SceneGraph>().destroyed;
    // Has to come before `parent` is cleared, because Siblings() finds the current list through
    // it.
    destroyed.splice(destroyed.end(), Siblings(), place);
    parent = nullptr;
    AttachTo(nullptr);
    // OnDisable runs here, then OnDestroy, and the life of the tree ends last, so that handlers
    // still find each of its objects and components alive.
    RefreshActivity();
    NotifyDestroyed();
    EndLifeOfTree();
}

void SceneObject::NotifyDestroyed() {
    // Marked first, so that no handler can move or destroy the children while they are walked.
    for (SceneObject& child : children) child.isDestroyed = true;
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        // A component whose OnCreate never came gets no OnDestroy either.
        if (component.isCreated) Guarded(name, [&] { component.OnDestroy(); });
    }
    for (SceneObject& child : children) child.NotifyDestroyed();
}

void SceneObject::EndLifeOfTree() {
    EndLife();
    for (const auto& component : components) component->EndLife();
    for (SceneObject& child : children) child.EndLifeOfTree();
}

void SceneObject::SetActive(bool active) {
    if (isActive == active) return;
    isActive = active;
    RefreshActivity();
}

// Every flag in the tree is set before any handler runs, since a handler may change the tree.
void SceneObject::RefreshActivity() {
    auto& affected = Shared<SceneGraph>().affected;
    // Each call works on its own stretch of the shared stack. If a handler hides another object,
    // the nested call adds its components above `end` and cuts them off again before it returns.
    // The stack may be reallocated by that, hence the index.
    const std::size_t first = affected.size();
    SpreadActivity(affected);
    for (std::size_t i = first, end = affected.size(); i < end; ++i) affected[i]->SyncRunning();
    affected.resize(first);
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = isActive && !isDestroyed && (parent == nullptr || parent->isActiveInScene);
    // Where the result is unchanged, the subtree below already agrees with it. Switching an object
    // under a hidden parent thus stops here.
    if (active == isActiveInScene) return;
    isActiveInScene = active;
    for (const auto& component : components) {
        if (!active) component->StopAllTasks();
        affected.push_back(component.get());
    }
    for (SceneObject& child : children) child.SpreadActivity(affected);
}

SceneObject& SceneObject::Root() {
    return parent ? parent->Root() : *this;
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldPlace) {
    if (isDestroyed) return;
    if (newParent && newParent->isDestroyed) ThrowAbsentObject();
    // Otherwise the object would hang in a loop cut off from the roots, and walks up the parents
    // would never end.
    if (newParent && newParent->IsInside(*this)) throw std::logic_error(name + " cannot be put inside itself");

    // Read while the old parent still applies, as the world place could not be recovered
    // afterwards.
    const Vec3 position = Position();
    const float rotation = Rotation();
    auto& oldSiblings = Siblings();
    // `parent` is still the old one here, so the object takes over the scene of the root it
    // leaves, which matters when it becomes a root itself.
    scene = Root().scene;
    parent = newParent;
    // Siblings() now means the new list, which is why the old one was fetched before the change.
    Siblings().splice(Siblings().end(), oldSiblings, place);
    AttachTo(newParent);
    if (keepWorldPlace) {
        SetPosition(position);
        SetRotation(rotation);
    }
    // Last, so that OnEnable and OnDisable find the object already in its new place.
    RefreshActivity();
}

SceneObject& SceneObject::Child(int index) {
    if (index < 0 || index >= ChildCount()) throw std::out_of_range(name + " has no child " + std::to_string(index));
    return *std::next(children.begin(), index);
}

int SceneObject::SiblingIndex() const {
    // A destroyed object is no longer in its siblings' list, so there is nothing to count.
    return isDestroyed ? 0 : static_cast<int>(std::distance(Siblings().begin(), place));
}

void SceneObject::SetSiblingIndex(int index) {
    if (isDestroyed) return;
    auto& siblings = Siblings();
    // Moved to the end first, so that the index counts only the others. For A to reach 2 in A B C
    // D, the list becomes B C D A, and A then goes before D: B C A D. Too large an index leaves it
    // at the end.
    siblings.splice(siblings.end(), siblings, place);
    const int last = static_cast<int>(siblings.size()) - 1;
    siblings.splice(std::next(siblings.begin(), std::clamp(index, 0, last)), siblings, place);
}

// Searches depth first below this object, and never returns the object itself.
SceneObject* SceneObject::Find(std::string_view wanted) {
    for (SceneObject& child : children) {
        if (child.name == wanted) return &child;
        if (SceneObject* match = child.Find(wanted)) return match;
    }
    return nullptr;
}

Component& SceneObject::Adopt(std::unique_ptr<Component> component) {
    if (isDestroyed) ThrowAbsentObject();
    Component& added = *components.emplace_back(std::move(component));
    // Must precede Admit, which outside a build calls OnCreate at once, and that may use Object().
    added.object = this;
    Shared<SceneGraph>().Admit(added);
    return added;
}

std::list<SceneObject>& SceneObject::Siblings() const {
    // After Destroy has cleared the parent this would give the roots, although the object is not
    // among them, so callers check `isDestroyed` first.
    return parent ? parent->children : Shared<SceneGraph>().roots;
}
