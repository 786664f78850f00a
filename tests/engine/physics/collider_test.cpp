/*
 * Checks which points a collider contains under its object's position, rotation and scale, and
 * which collider Physics::OverlapPoint picks for a layer. Tiles are boxes 1 wide and 4 long, so
 * half extents of 0.5 and 2 decide the expected answers.
 */
#include "engine/physics/collider.h"

#include "engine/render/on_stage.h"

namespace {

class PointTest : public OnStage {
protected:
    Collider& Tile(Vec2 position, SceneObject* parent = nullptr) {
        auto& collider = Place<Collider>(position, parent);
        collider.layer = "Road";
        collider.SetBox({1, 4});
        return collider;
    }
};

TEST_F(PointTest, ShapesFollowTheirObjectsTurnAndMirroring) {
    Collider& tile = Tile({10, 0});
    tile.Object().SetRotation(45);
    // Turned by 45 degrees, the long axis runs up and to the left: (-1, 1) from the centre lies
    // 1.41 along it, under 2, while (1, 1) lies 1.41 across it, over 0.5.
    EXPECT_TRUE(tile.Contains({9, 1}));
    EXPECT_FALSE(tile.Contains({11, 1}));

    tile.Object().SetRotation(0);
    tile.Object().SetLocalScale(Vec3(-2, 1, 1));
    tile.SetPolygon({{0, 0}, {0, 1}, {1, 0}});
    EXPECT_TRUE(tile.Contains({8.5f, 0.1f}));
    EXPECT_FALSE(tile.Contains({8.5f, 0.5f}));

    tile.SetCircle(1, {0, 1});
    EXPECT_TRUE(tile.Contains({11.9f, 1}));
    // The uneven scale makes an ellipse: the point is (0.95, 0.5) in local lengths, outside radius
    // 1, though a circle of radius 2 would hold it.
    EXPECT_FALSE(tile.Contains({11.9f, 1.5f}));
    tile.Object().SetLocalScale(0);
    EXPECT_FALSE(tile.Contains({10, 0}));
}

TEST_F(PointTest, FindsTheNearestEnabledColliderOfTheLayer) {
    Collider& low = Tile({0, 0});
    Collider& high = Tile({0, 1});
    EXPECT_EQ(Physics::OverlapPoint({0, 0.9f}, "Road"), &high);
    EXPECT_EQ(Physics::OverlapPoint({0, 0.9f}, "Other"), nullptr);
    low.Object().SetLocalPosition(Vec3(0, 0, -1));
    EXPECT_EQ(Physics::OverlapPoint({0, 0.9f}, "Road"), &low);
    low.Object().SetActive(false);
    high.Object().Destroy();
    EXPECT_EQ(Physics::OverlapPoint({0, 0.9f}, "Road"), nullptr);
}

TEST_F(PointTest, NothingFallsThroughTheSeamOfTwoTilesFarAlongTheRoad) {
    SceneObject& road = SceneObject::Create("Road");
    road.SetPosition(Vec2(700, 3000));
    road.SetRotation(45);
    Tile({0, -2}, &road);
    Tile({0, 2}, &road);
    // The tiles meet at y 0. The remainder keeps the sign of i, so y runs from -0.0004 to 0.0004,
    // while floats near 3000 are about 0.00024 apart.
    for (int i = -200; i <= 200; ++i) {
        EXPECT_NE(Physics::OverlapPoint(road.WorldMatrix().Point(Vec2(i / 500.0f, i % 5 * 1e-4f)), "Road"), nullptr);
    }
}

}  // namespace
