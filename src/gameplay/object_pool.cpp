/*
 * Lends out clones of templates and takes them back for reuse. Two tables hold the state: a queue
 * of idle objects for each pooled template, and a record, by address, of each object spawned from
 * one. Spawn takes from the queue, or clones when it has nothing left, and writes the record;
 * Recycle erases the record and puts the object back, inactive, under the pool's object. The
 * static functions reach both tables through Current. Objects are held by Ref, so one destroyed
 * elsewhere reads as empty and is skipped.
 */
#include "gameplay/object_pool.h"

#include <stdexcept>
#include <utility>

#include "base/text.h"
#include "engine/scene/scene_graph.h"

namespace {

constexpr float removalDelaySeconds = 0.01f;
constexpr int removalsPerFrame = 20;
constexpr int clonesPerFrame = 20;

}  // namespace

// Searches the scene before making a pool, so that a call which comes before the pool's own
// OnCreate still uses the one placed there, with its startup list.
ObjectPool& ObjectPool::Current() {
    if (instance()) return *instance();
    ObjectPool* pool = Shared<SceneGraph>().FindComponent<ObjectPool>();
    if (!pool) pool = &SceneObject::Create("ObjectPool").Add<ObjectPool>();
    pool->BecomeInstance();
    return *pool;
}

void ObjectPool::OnCreate() {
    BecomeInstance();
    if (startupPoolMode == StartupPoolMode::OnCreate) CreateStartupPools();
}

void ObjectPool::OnStart() {
    if (startupPoolMode == StartupPoolMode::OnStart) CreateStartupPools();
}

void ObjectPool::CreateStartupPools() {
    ObjectPool& pool = Current();
    // The flag is set before any pool is made, so the list is worked through once, whether the
    // call comes from a mode or by hand.
    if (std::exchange(pool.startupPoolsCreated, true)) return;
    for (const StartupPool& startup : pool.startupPools) CreatePool(startup.prefab, startup.size);
}

void ObjectPool::CreatePool(const Template& prefab, int initialPoolSize) {
    ObjectPool& pool = Current();
    if (!prefab || pool.pooledObjects.contains(prefab)) return;
    // The lookup registers the template even at size 0. That entry alone makes Spawn record its
    // clones and Recycle keep them.
    auto& idle = pool.pooledObjects[prefab];
    while (std::ssize(idle) < initialPoolSize) idle.emplace_back(prefab.Clone(&pool.Object(), false));
}

Task ObjectPool::CreatePoolGradually(Template prefab, int initialPoolSize) {
    if (!prefab || Current().pooledObjects.contains(prefab)) co_return;
    // Registers the empty pool before the first wait, so that a second call returns early and
    // objects spawned meanwhile are already recorded.
    CreatePool(prefab);
    for (int made = 0; made < initialPoolSize; ++made) {
        // Also waits before the first clone: 45 instances take three waits, before numbers 0, 20
        // and 40.
        if (made % clonesPerFrame == 0) co_await NextFrame;
        // Looked up anew for each clone, since RemovePooledByName can erase the entry during a
        // wait and a kept reference would dangle.
        Current().pooledObjects[prefab].emplace_back(prefab.Clone(&Current().Object(), false));
    }
}

SceneObject* ObjectPool::TakeIdle(std::deque<Ref<SceneObject>>& idle) {
    SceneObject* object = nullptr;
    // Entries whose object has been destroyed are dropped on the way. The result is null when no
    // live one is left, and Spawn then clones.
    while (!object && !idle.empty()) {
        object = idle.front().Get();
        idle.pop_front();
    }
    return object;
}

SceneObject& ObjectPool::Spawn(const Template& prefab, SceneObject* parent, Vec3 position, float rotation) {
    if (!prefab) throw std::invalid_argument("ObjectPool -> Spawn: Cannot spawn null");
    ObjectPool& pool = Current();
    const auto idle = pool.pooledObjects.find(prefab);
    const bool isPooled = idle != pool.pooledObjects.end();

    SceneObject* object = isPooled ? TakeIdle(idle->second) : nullptr;
    if (!object) object = &prefab.Clone(parent, false);
    // Assigning also replaces a stale record left by a destroyed object at the same address. A
    // clone of an unpooled template gets no record, which is how Recycle knows to destroy it.
    if (isPooled) pool.spawnedObjects[object] = {object, prefab};

    // A reused object still has the pool's object as parent and the transform of its last use, so
    // all of it is set again, and activation waits until the object is in place.
    object->SetParent(parent);
    object->SetLocalPosition(position);
    object->SetLocalRotation(rotation);
    object->SetLocalScale(1);
    object->SetActive(true);
    return *object;
}

void ObjectPool::Recycle(SceneObject& object) {
    if (!IsSpawned(object)) return object.Destroy();
    ObjectPool& pool = Current();
    // The template may have been forgotten while the object was out; there is then no queue to
    // return it to.
    const auto idle = pool.pooledObjects.find(pool.spawnedObjects[&object].prefab);
    if (idle != pool.pooledObjects.end()) idle->second.emplace_back(object);
    pool.spawnedObjects.erase(&object);
    object.SetActive(false);
    object.SetParent(&pool.Object());
}

void ObjectPool::RecycleAll(const Template& prefab) {
    // GetSpawned skips records of destroyed objects, so they must go here, or the loop in the
    // other RecycleAll would never see an empty table.
    std::erase_if(Current().spawnedObjects, [](const auto& entry) { return !entry.second.object; });
    // Walks a separate list, because Recycle erases from the table.
    for (SceneObject* object : GetSpawned(prefab)) Recycle(*object);
}

void ObjectPool::RecycleAll() {
    // Each pass works on a copy of the template, as the record it is read from is erased during
    // the call.
    const auto& spawned = Current().spawnedObjects;
    while (!spawned.empty()) RecycleAll(Template(spawned.begin()->second.prefab));
}

bool ObjectPool::IsSpawned(const SceneObject& object) {
    const auto& spawned = Current().spawnedObjects;
    const auto entry = spawned.find(&object);
    // A new object may lie at the address of a destroyed one.
    return entry != spawned.end() && entry->second.object;
}

int ObjectPool::CountPooled(const Template& prefab) {
    return static_cast<int>(GetPooled(prefab).size());
}

int ObjectPool::CountSpawned(const Template& prefab) {
    return static_cast<int>(GetSpawned(prefab).size());
}

int ObjectPool::CountAllPooled() {
    int count = 0;
    // Counts through CountPooled rather than by queue length, which would include destroyed
    // objects.
    for (const auto& [prefab, idle] : Current().pooledObjects) count += CountPooled(prefab);
    return count;
}

ObjectPool::Objects ObjectPool::GetPooled(const Template& prefab, Objects list) {
    const auto& pooled = Current().pooledObjects;
    const auto idle = pooled.find(prefab);
    if (idle == pooled.end()) return list;
    for (const Ref<SceneObject>& object : idle->second) {
        if (object) list.push_back(object.Get());
    }
    return list;
}

ObjectPool::Objects ObjectPool::GetSpawned(const Template& prefab, Objects list) {
    for (const auto& [address, spawned] : Current().spawnedObjects) {
        if (spawned.prefab == prefab && spawned.object) list.push_back(spawned.object.Get());
    }
    return list;
}

ObjectPool::Objects ObjectPool::GetPooledByName(std::string_view name) {
    Objects list;
    // Goes by the pool's children and not by the queues, so an object whose template has been
    // forgotten is found too.
    for (SceneObject& child : Current().Object().Children()) {
        if (Contains(child.name, name)) list.push_back(&child);
    }
    return list;
}

TaskHandle ObjectPool::RemovePooledByName(std::string name, Action onDone) {
    ObjectPool& pool = Current();
    return pool.StartTask(pool.DoRemovePooledByName(std::move(name), std::move(onDone)));
}

Task ObjectPool::DoRemovePooledByName(std::string name, Action onDone) {
    if (Object().ChildCount() == 0) co_return Call(onDone);
    co_await Seconds(removalDelaySeconds);

    const Objects found = GetPooledByName(name);
    // Held by Ref, since the loop spans frames in which others may destroy these objects.
    const std::vector<Ref<SceneObject>> doomed(found.begin(), found.end());
    int destroyed = 0;
    for (const Ref<SceneObject>& object : doomed) {
        // One that has been spawned again in the meantime is in use.
        if (!object || object->Parent() != &Object()) continue;
        object->Destroy();
        if (++destroyed % removalsPerFrame == 0) co_await NextFrame;
    }

    const auto templates =
        std::erase_if(pooledObjects, [&name](const auto& entry) { return Contains(entry.first.Name(), name); });
    Call(onDone);
    Console::Log("--RemovePooledByName '" + name + "' realObj: " + std::to_string(doomed.size()) +
                 "   poolObj: " + std::to_string(templates));
}
