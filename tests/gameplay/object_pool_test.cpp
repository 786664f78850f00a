/*
 * Drives the object pool through its static functions inside a launched headless host, whose
 * frames the gradual removal needs. Each test pools one or both fixture templates, then spawns,
 * recycles and counts, so the order of calls decides which instance comes next.
 */
#include "gameplay/object_pool.h"

#include <gmock/gmock.h>

#include "support/headless_host.h"

namespace {

class Pool : public testing::Test {
protected:
    Pool() { host.Launch(); }

    HeadlessHost host;
    const Template tile{"Map 01 tile", [](SceneObject&) {}};
    const Template ring{"Ring", [](SceneObject&) {}};
};

TEST_F(Pool, HandsOutItsInstancesInTurnAndPassesOverDestroyedOnes) {
    ObjectPool::CreatePool(tile, 3);
    // The second call for the same template adds nothing: the pool keeps 3 instances, not 10 or
    // 13.
    ObjectPool::CreatePool(tile, 10);
    const ObjectPool::Objects idle = ObjectPool::GetPooled(tile);
    ASSERT_EQ(idle.size(), 3);
    idle[1]->Destroy();

    SceneObject& first = ObjectPool::Spawn(tile);
    EXPECT_EQ(&first, idle[0]);
    first.SetLocalScale(3);
    ObjectPool::Recycle(first);
    EXPECT_FALSE(first.IsActive());
    // The recycled instance went to the back of the queue, and the destroyed idle[1] is skipped,
    // so idle[2] comes before idle[0].
    EXPECT_EQ(&ObjectPool::Spawn(tile), idle[2]);
    EXPECT_EQ(&ObjectPool::Spawn(tile), idle[0]);
    EXPECT_EQ(first.LocalScale(), Vec3(1));
    EXPECT_TRUE(ObjectPool::IsSpawned(ObjectPool::Spawn(tile)));
}

TEST_F(Pool, DestroysWhatItDidNotPoolAndRefusesAnAbsentTemplate) {
    const Ref<SceneObject> loose = ObjectPool::Spawn(ring);
    ObjectPool::Recycle(*loose);
    EXPECT_FALSE(loose);
    EXPECT_THROW(ObjectPool::Spawn(Template()), std::invalid_argument);
}

TEST_F(Pool, RemovesByNameAFewInstancesAFrameAndLeavesTheRest) {
    ObjectPool::CreatePool(tile, 51);
    ObjectPool::CreatePool(ring, 2);
    SceneObject& inUse = ObjectPool::Spawn(tile);
    ObjectPool::Spawn(ring);
    ObjectPool::RecycleAll(ring);
    EXPECT_EQ(ObjectPool::CountSpawned(tile), 1);

    bool isDone = false;
    ObjectPool::RemovePooledByName("Map 0", [&isDone] { isDone = true; });
    std::vector<int> left;
    // Of 51 instances one is in use, so 50 are idle and go 20 a frame: 30, 10, 0.
    while (!isDone) {
        host.Step();
        left.push_back(ObjectPool::CountPooled(tile));
    }
    EXPECT_THAT(left, testing::ElementsAre(30, 10, 0));

    ObjectPool::Recycle(inUse);
    EXPECT_TRUE(inUse.IsAlive());
    EXPECT_EQ(ObjectPool::CountAllPooled(), 2);
}

}  // namespace
