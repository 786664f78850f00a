// The vertical snapping list.
#pragma once

#include "ui/lists/ui_scroll_snap.h"

// The content is laid out so that its anchored y `itemHeight` x (i + 0.5) centres item i.
class UIScrollSnapVertical : public UIScrollSnap {
public:
    UIScrollSnapVertical() : UIScrollSnap(Axis::Vertical) {}

    // Towards the first item, and towards the last.
    void ScrollUp() { Step(-1, 0); }
    void ScrollDown() { Step(1, 0); }

    // Moved onto the centre marker at creation.
    Ref<SceneObject> viewPortTransform;
    // Items show between these markers; without them, three items to either side.
    Ref<SceneObject> topTransform;
    Ref<SceneObject> bottomTransform;

    // With the spacing.
    float itemHeight = 0;
    // Measured from the centre line.
    float topY = 0;
    float bottomY = 0;

protected:
    void OnCreate() override;

    float PositionOf(int index) const override { return itemHeight * (index + 0.5f); }
    Overrun FindOverrun() const override;
    void UpdateExtent() override;
    bool UpdateBand() override;
    void StyleItem(const ItemRect& entry, float offset) override;
};
