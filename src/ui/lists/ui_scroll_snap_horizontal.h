// A carousel: the horizontal snapping list, with swipes and a row of page dots.
#pragma once

#include "ui/lists/ui_scroll_snap.h"

// The content is as wide as one item, and the others overflow it to the right.
class UIScrollSnapHorizontal : public UIScrollSnap {
public:
    UIScrollSnapHorizontal() : UIScrollSnap(Axis::Horizontal) {}

    // Next is towards the first item, previous towards the last.
    void ScrollNext(float extraTime) { Step(-1, extraTime); }
    void ScrollPrev(float extraTime) { Step(1, extraTime); }

    void RemoveChild(int index, bool destroy) override;
    void RemoveAllChildren(bool destroy = true) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    // A drag moves by one item at most, and does so when it is long or faster than the threshold, in units a second.
    bool useFastSwipe = false;
    float fastSwipeThreshold = 200;
    // Its template carries a toggle.
    Ref<GameObjectExtend> dotHelper;
    Ref<SceneObject> rightTransform;
    Ref<SceneObject> leftTransform;

    Event<int> onChanged;

    // With the spacing.
    float itemWidth = 0;
    float rightX = 50;
    float leftX = 50;
    Vec2 startPosition{};

protected:
    void OnCreate() override;
    SceneObject* AddClone(const Template& original, SceneObject* parent, bool worldPositionStays) override;

    float PositionOf(int index) const override;
    Overrun FindOverrun() const override;
    void UpdateExtent() override;
    void StyleItem(const ItemRect& entry, float offset) override;
    void AnnounceArrival() override;

private:
    void AddDot(SceneObject& page);
};
