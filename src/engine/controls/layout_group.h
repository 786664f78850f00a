// Components that place their object's active children in a column, a row or a grid.
#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    static constexpr Padding All(float units) { return {units, units, units, units}; }
};

// The layout group on its parent leaves this object alone.
class LayoutIgnored : public Component {};

// Groups are laid out at the end of every frame. A child is moved only when its place changes, so it can be animated.
// Its scale does not count, and its anchors are moved to the group's top left corner.
class LayoutGroup : public Component {
public:
    // Lays this group and those directly in it out now, active or not, for code that must measure the result.
    void Rebuild();

    // For the runtime.
    static void RefreshAll();

    Padding padding;
    // Where the children lie when there is room to spare: (0, 0) at the bottom left, (1, 1) at the top right.
    Vec2 alignment{0.5f};
    // The object takes the size of its children and the padding.
    bool fitWidth = false;
    bool fitHeight = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

    // Sizes the children and calls `Place` for each, in order.
    virtual void Arrange() = 0;

    Vec2 InnerSize() const;
    // Fits the object where it should, and gives the top left corner of a block of that size. Here y runs downwards.
    Vec2 FitAround(Vec2 blockSize);
    Vec2 SpareShareBefore() const { return {alignment.x, 1 - alignment.y}; }
    void Resize(SceneObject& child, Vec2 size) const;
    void Place(std::size_t index, Vec2 corner);

    std::vector<SceneObject*> children;

private:
    struct Placement {
        Ref<SceneObject> child;
        Vec2 position{};
    };

    bool IsPlacedByParent() const;
    void Refresh(bool placesAll);

    std::vector<Placement> placements;
    bool isPlacingAll = false;
};

class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    // Children take the group's whole width in a column, or its whole height in a row.
    bool stretchChildren = false;
    // A child with a text takes that text's preferred height and, in a row, its width. In a row that is too narrow the
    // texts then give up room, and wrap or shrink as their styles say.
    bool sizesTexts = false;
    // Above zero, the most that a row with `fitWidth` lets its texts widen it to.
    float maxWidth = 0;
    // Above zero, the most height that a column gives one of its texts, which then shrinks as its style says: a long
    // message keeps its group within the screen.
    float tallestText = 0;

protected:
    explicit LinearLayoutGroup(int axis) : axis(axis) {}

    void Arrange() override;

private:
    float Gaps() const;
    float TextWidthShare() const;
    void SizeChild(SceneObject& child, float textWidthShare) const;

    int axis;
};

// From the top down.
class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

// From left to right.
class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

// Row by row, in cells of one size.
class GridLayoutGroup : public LayoutGroup {
public:
    Vec2 cellSize{100};
    Vec2 spacing{};
    // Zero: as many as the width holds, or with `fitWidth` all in one row.
    int columns = 0;

protected:
    void Arrange() override;

private:
    int ColumnCount() const;
};
