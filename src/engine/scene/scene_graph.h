// Every object of the running game, and the lists of components that each phase of the frame calls.
#pragma once

#include <functional>

#include "engine/scene/scene_object.h"

// Reached with Shared<SceneGraph>().
class SceneGraph {
public:
    // Holds back the creation of the components that `build` adds until it has set them all up.
    void Build(const std::function<void()>& build);

    std::list<SceneObject>& Roots() { return roots; }
    // The first object of that name, depth first, active or not.
    SceneObject* Find(std::string_view name);
    int CountObjects() const;

    template <class T>
    T* FindComponent() const {
        for (const SceneObject& root : roots) {
            if (T* match = root.GetInChildren<T>()) return match;
        }
        return nullptr;
    }

    // For the runtime.
    void StartNewComponents();
    void Run(Phase phase);
    void AnnouncePause(bool paused);
    void AnnounceQuit();
    void DestroyRoots(const std::function<bool(const SceneObject&)>& condition);
    void FreeDestroyed();

    // The scene that new roots belong to.
    int activeScene = 0;

private:
    friend class Component;
    friend class SceneObject;

    struct CallList {
        std::vector<Component*> components;
        bool isSorted = true;
    };

    void Admit(Component& component);
    void CreatePending();
    void Enlist(Component& component);
    void Prune(int phase);
    void Announce(const std::function<void(Component&)>& call);

    std::list<SceneObject> roots;
    std::list<SceneObject> destroyed;

    int buildDepth = 0;
    std::uint64_t nextSerial = 0;
    std::vector<Component*> uncreated;
    std::vector<Component*> unstarted;
    std::array<CallList, Component::phaseCount> callLists;
    // A stack shared by nested changes of activity, so that showing and hiding allocates nothing.
    std::vector<Component*> affected;
};
