/*
 * Takes components from being added to being called in each phase, and frees them after their
 * object is destroyed. A new component waits in `uncreated` for its OnCreate, then in `unstarted`
 * for its OnStart, while Enlist puts it on the phase lists. All these lists hold plain pointers,
 * so destroyed objects are kept in `destroyed` until FreeDestroyed has cleared the lists of them.
 * Handlers may add, hide or destroy components at any point, which is why the loops work on copies
 * or on counts taken beforehand.
 */
#include "engine/scene/scene_graph.h"

#include <algorithm>
#include <utility>

#include "base/console.h"

namespace {

int CountTree(const std::list<SceneObject>& objects) {
    int count = 0;
    for (const SceneObject& object : objects) count += 1 + CountTree(object.Children());
    return count;
}

void CollectActive(const std::list<SceneObject>& objects, std::vector<Component*>& found) {
    for (const SceneObject& object : objects) {
        // An inactive object hides its whole subtree, so its children are not visited either.
        if (!object.IsActive()) continue;
        for (const auto& component : object.Components()) found.push_back(component.get());
        CollectActive(object.Children(), found);
    }
}

}  // namespace

void SceneGraph::Build(const std::function<void()>& build) {
    // Builds can nest; only the outermost one creates the components, when the depth is back at
    // zero.
    ++buildDepth;
    try {
        build();
    } catch (...) {
        // A failed outermost build forgets its waiting components, so they are never created. A
        // failed inner one leaves them on the list, for the outer build to settle.
        if (--buildDepth == 0) uncreated.clear();
        throw;
    }
    if (--buildDepth == 0) CreatePending();
}

void SceneGraph::Admit(Component& component) {
    component.serial = nextSerial++;
    uncreated.push_back(&component);
    if (buildDepth == 0) CreatePending();
}

void SceneGraph::CreatePending() {
    // The list is emptied first, since an OnCreate that adds a component comes back here through
    // Admit and must not meet this batch again.
    const std::vector<Component*> batch = std::exchange(uncreated, {});
    for (Component* component : batch) {
        if (component->IsAlive()) Guarded(component->Object().name, [&] { component->OnCreate(); });
    }
    // A second pass, so that each OnCreate of the batch has run before the first OnEnable. A
    // component whose object was destroyed meanwhile is not enabled, as that object is no longer
    // active.
    for (Component* component : batch) {
        component->isCreated = true;
        component->SyncRunning();
    }
}

SceneObject* SceneGraph::Find(std::string_view name) {
    for (SceneObject& root : roots) {
        if (root.name == name) return &root;
        if (SceneObject* match = root.Find(name)) return match;
    }
    return nullptr;
}

int SceneGraph::CountObjects() const {
    return CountTree(roots);
}

void SceneGraph::Enlist(Component& component) {
    // A component hidden and shown again before its start is listed twice; `isStarted` makes the
    // second entry harmless.
    if (!component.isStarted) unstarted.push_back(&component);
    for (int phase = 0; phase < Component::phaseCount; ++phase) {
        if (component.ignores[phase] || component.isListed[phase]) continue;
        component.isListed[phase] = true;
        callLists[phase].components.push_back(&component);
        callLists[phase].isSorted = false;
    }
}

// Components that ran when the pass began all start, even if an earlier one has hidden them meanwhile: a panel that
// hides itself at its start must not keep its children from setting themselves up.
void SceneGraph::StartNewComponents() {
    while (!unstarted.empty()) {
        // Hidden components can be dropped, because Enlist adds them again when they next run.
        std::erase_if(unstarted, [](const Component* component) { return !component->isRunning; });
        // An OnStart may append to the list, so the pass goes by index up to this count, and the
        // outer loop takes the newcomers in another pass.
        const std::size_t count = unstarted.size();
        for (std::size_t i = 0; i < count; ++i) {
            Component& component = *unstarted[i];
            if (!component.IsAlive() || std::exchange(component.isStarted, true)) continue;
            Guarded(component.Object().name, [&] { component.OnStart(); });
        }
        unstarted.erase(unstarted.begin(), unstarted.begin() + static_cast<std::ptrdiff_t>(count));
    }
}

void SceneGraph::Run(Phase phase) {
    StartNewComponents();
    const int index = static_cast<int>(phase);
    Prune(index);
    auto& components = callLists[index].components;
    // Sorting is needed only after Enlist has appended something. A component that was off for a
    // while thereby returns to its old place.
    if (!std::exchange(callLists[index].isSorted, true)) {
        std::sort(components.begin(), components.end(), [](auto* a, auto* b) { return a->serial < b->serial; });
    }

    // In the order of the Phase values, which index it.
    constexpr std::array calls{&Component::OnFixedStep, &Component::OnUpdate, &Component::OnAfterUpdate};
    // Components that join during the pass wait for the phase's next run. One that stops running
    // before its turn is skipped.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        Component& component = *components[i];
        if (component.isRunning && component.isStarted) {
            Guarded(component.Object().name, [&] { (component.*calls[index])(); });
        }
    }
}

void SceneGraph::Prune(int phase) {
    std::erase_if(callLists[phase].components, [phase](Component* component) {
        // The flag must match the list: left true after removal, it would keep Enlist from ever
        // adding the component again.
        component->isListed[phase] = component->isRunning && !component->ignores[phase];
        return !component->isListed[phase];
    });
}

void SceneGraph::AnnouncePause(bool paused) {
    Announce([paused](Component& component) { component.OnAppPause(paused); });
}

void SceneGraph::AnnounceQuit() {
    Announce([](Component& component) { component.OnAppQuit(); });
}

void SceneGraph::Announce(const std::function<void(Component&)>& call) {
    // Collected beforehand, since a handler may change the tree.
    std::vector<Component*> components;
    CollectActive(roots, components);
    for (Component* component : components) {
        if (component->IsAlive()) Guarded(component->Object().name, [&] { call(*component); });
    }
}

void SceneGraph::DestroyRoots(const std::function<bool(const SceneObject&)>& condition) {
    // The search begins anew each time, as the handlers that Destroy runs can add or remove other
    // roots.
    for (;;) {
        const auto root = std::find_if(roots.begin(), roots.end(), condition);
        if (root == roots.end()) return;
        root->Destroy();
    }
}

void SceneGraph::FreeDestroyed() {
    if (destroyed.empty()) return;
    // These pointers have to go before the memory does. Prune takes care of the phase lists, since
    // a destroyed component is no longer running.
    std::erase_if(unstarted, [](const Component* component) { return !component->IsAlive(); });
    for (int phase = 0; phase < Component::phaseCount; ++phase) Prune(phase);
    destroyed.clear();
}
