/*
 * Checks the places and sizes that layout groups give their children, in numbers that can be
 * worked out by hand. Boxes are centred on the canvas, so positions count from the middle with y
 * upwards. Layout normally happens in the frame that the host steps; the grid test calls Rebuild
 * itself instead.
 */
#include "engine/controls/layout_group.h"

#include "controls_fixture.h"
#include "engine/controls/text.h"

namespace {

using Layout = ControlsFixture;

TEST_F(Layout, AColumnFitsItsActiveChildrenAndNestedRowsInOneFrame) {
    auto& column = Box(*canvas, "Column", {200, 0}).Add<VerticalLayoutGroup>();
    column.padding = {.left = 10, .top = 20, .bottom = 40};
    column.spacing = 10;
    column.alignment = {0, 1};
    column.fitHeight = true;
    SceneObject& backdrop = Box(column.Object(), "Backdrop", {500, 500});
    backdrop.Add<LayoutIgnored>();
    SceneObject& first = Box(column.Object(), "First", {40, 30});
    first.SetPivot({0, 0});
    Box(column.Object(), "Hidden", {40, 300}).SetActive(false);
    auto& row = Box(column.Object(), "Row", {}).Add<HorizontalLayoutGroup>();
    row.fitWidth = row.fitHeight = true;
    Box(row.Object(), "Tall", {20, 100});
    SceneObject& small = Box(row.Object(), "Small", {20, 20});

    host.Step();
    // The height is 20 + 30 + 10 + 100 + 40 = 200: padding, first child, spacing, row, padding.
    // The hidden child and the ignored backdrop add nothing, not even spacing.
    EXPECT_EQ(column.Object().Size(), Vec2(200, 200));
    // The column's top left corner is (-100, 100). Padding moves the child's to (-90, 80), and its
    // pivot at the bottom left lies 30 lower.
    EXPECT_EQ(first.Position(), Vec3(-90, 50, 0));
    // The row begins at x -90 and spans y 40 to -60. The small box follows 20 units of its
    // neighbour and is centred in the height.
    EXPECT_EQ(small.Position(), Vec3(-60, -10, 0));
    EXPECT_EQ(backdrop.Position(), Vec3(0));
}

TEST_F(Layout, LeavesAnAnimatedChildAloneUntilItsPlaceChanges) {
    auto& row = Box(*canvas, "Row", {200, 50}).Add<HorizontalLayoutGroup>();
    SceneObject& child = Box(row.Object(), "Child", {50, 50});
    host.Step();
    // The group must not write the position again while its own result stays the same, or it would
    // undo animations.
    child.SetLocalPosition(0, 33);
    host.Step();
    EXPECT_EQ(child.Position(), Vec3(0, 33, 0));

    Box(row.Object(), "Next", {50, 50});
    host.Step();
    // Two boxes of 50 now fill -50 to 50, so the first one's centre moves to -25 and its height
    // returns to 0.
    EXPECT_EQ(child.Position(), Vec3(-25, 0, 0));
}

TEST_F(Layout, AGridWrapsAtItsWidthAndRebuildsWhileInactive) {
    auto& grid = Box(*canvas, "Grid", {320, 0}).Add<GridLayoutGroup>();
    grid.spacing = {10, 20};
    grid.fitHeight = true;
    grid.Object().SetActive(false);
    for (int i = 0; i < 4; ++i) grid.Object().AddChild("Cell");

    grid.Rebuild();
    // Three cells of 100 with two gaps of 10 fill the 320 exactly. The fourth wraps, and two rows
    // with a gap of 20 make 220.
    EXPECT_EQ(grid.Object().Size(), Vec2(320, 220));
    EXPECT_EQ(grid.Object().Child(2).Position(), Vec3(110, 60, 0));
    EXPECT_EQ(grid.Object().Child(3).Position(), Vec3(-110, -60, 0));
}

TEST_F(Layout, ARowGrowsWithItsTextUpToItsLimitAndThenWrapsIt) {
    auto& row = Box(*canvas, "Row", {}).Add<HorizontalLayoutGroup>();
    row.fitWidth = row.fitHeight = row.sizesTexts = true;
    row.maxWidth = 300;
    Box(row.Object(), "Icon", {20, 20});
    auto& label = row.Object().AddChild("Label").Add<Text>();
    label.style.wrap = true;

    label.text = "Two words";
    host.Step();
    EXPECT_NEAR(row.Object().Size().x, 20 + MeasureText(label.text, label.style).x, 0.01);
    EXPECT_EQ(label.Layout().LineCount(), 1);

    label.text = "Far too many words for one line of this row";
    host.Step();
    // At the limit the icon keeps its 20, which leaves 280 for the text to wrap in.
    EXPECT_NEAR(row.Object().Size().x, 300, 0.01);
    EXPECT_EQ(label.Layout().LineCount(), 2);
    EXPECT_FALSE(label.Layout().Overflows());
}

}  // namespace
