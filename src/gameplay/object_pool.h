// Reusable clones of templates: tiles, decorations, effects, avatars and trails.
#pragma once

#include <deque>
#include <map>
#include <unordered_map>
#include <vector>

#include "base/event.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/single_instance.h"
#include "engine/scene/template.h"

// Idle instances are the inactive children of the pool's object. One that is destroyed from outside is passed over.
class ObjectPool : public Component, public SingleInstance<ObjectPool> {
public:
    using Objects = std::vector<SceneObject*>;

    enum class StartupPoolMode { OnCreate, OnStart, CallManually };

    struct StartupPool {
        int size = 0;
        Template prefab;
    };

    StartupPoolMode startupPoolMode = StartupPoolMode::OnCreate;
    std::vector<StartupPool> startupPools;

    // The scene's pool, which is made when there is none.
    static ObjectPool& Current();

    static void CreateStartupPools();
    // Does nothing for a template that is absent or already pooled.
    static void CreatePool(const Template& prefab, int initialPoolSize = 0);
    // The same, a few instances a frame, for a pool that would take too long to make in one.
    static Task CreatePoolGradually(Template prefab, int initialPoolSize);

    // Active, at unit scale, with the position and rotation local to `parent`. Throws for an absent template.
    static SceneObject& Spawn(const Template& prefab, SceneObject* parent = nullptr, Vec3 position = {},
                              float rotation = 0);
    template <class T>
    static T& Spawn(const Template& prefab, SceneObject* parent = nullptr, Vec3 position = {}, float rotation = 0) {
        return *Ref(Spawn(prefab, parent, position, rotation).Get<T>());
    }

    // Destroys what did not come from a pooled template.
    static void Recycle(SceneObject& object);
    static void Recycle(Component& component) { Recycle(component.Object()); }
    static void RecycleAll(const Template& prefab);
    static void RecycleAll();

    static bool IsSpawned(const SceneObject& object);
    static int CountPooled(const Template& prefab);
    static int CountSpawned(const Template& prefab);
    static int CountAllPooled();
    // Both append to `list`.
    static Objects GetPooled(const Template& prefab, Objects list = {});
    static Objects GetSpawned(const Template& prefab, Objects list = {});
    static Objects GetPooledByName(std::string_view name);

    // Over several frames, destroys the idle instances and forgets the templates whose names contain `name`.
    static TaskHandle RemovePooledByName(std::string name, Action onDone = {});

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    struct Spawned {
        Ref<SceneObject> object;
        Template prefab;
    };

    static SceneObject* TakeIdle(std::deque<Ref<SceneObject>>& idle);
    Task DoRemovePooledByName(std::string name, Action onDone);

    bool startupPoolsCreated = false;
    std::map<Template, std::deque<Ref<SceneObject>>> pooledObjects;
    std::unordered_map<const SceneObject*, Spawned> spawnedObjects;
};
