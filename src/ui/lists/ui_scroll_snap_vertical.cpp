/*
 * Supplies the vertical list's limits, visible band and item styling to the shared snapping code.
 * The content's position grows towards the last item, so the first item sets the lower limit and
 * the last the upper one.
 */
#include "ui/lists/ui_scroll_snap_vertical.h"

#include <cmath>

namespace {

// Times `deltaToSnap`: how far the list may pass an end before it returns.
constexpr float endSlack = 50;

}  // namespace

void UIScrollSnapVertical::OnCreate() {
    UIScrollSnap::OnCreate();
    BindButtons(0);
    if (centerTransform && viewPortTransform) viewPortTransform->SetPosition(centerTransform->Position());
    itemHeight = itemSize.y + layoutGroupSpacing;
}

void UIScrollSnapVertical::UpdateExtent() {
    deltaMin = PositionOf(0);
    deltaCenter = itemHeight * static_cast<float>(itemsLength()) / 2;
    deltaMax = PositionOf(itemsLength() - 1);
}

UIScrollSnap::Overrun UIScrollSnapVertical::FindOverrun() const {
    // Unlike the limits, the slack does not depend on the item height. With items of 100, five of
    // them and a deltaToSnap of 1, the limits are 50 and 450, and the list has overrun below 0 or
    // above 500.
    if (deltaMin - ContentPosition() > deltaToSnap * endSlack) return Overrun::BeforeFirst;
    if (ContentPosition() - deltaMax > deltaToSnap * endSlack) return Overrun::AfterLast;
    return Overrun::None;
}

bool UIScrollSnapVertical::UpdateBand() {
    const Vec2 before(topY, bottomY);
    // Markers are read again at each call, so the band follows them when they move.
    topY = topTransform ? topTransform->Position().y - center : itemsInHalfBand * itemHeight;
    bottomY = bottomTransform ? bottomTransform->Position().y - center : -itemsInHalfBand * itemHeight;
    return before != Vec2(topY, bottomY);
}

void UIScrollSnapVertical::StyleItem(const ItemRect& entry, float offset) {
    // The band is measured upwards from the centre line, against the direction of the offset. With
    // topY at 300, an offset of -150 is a height of 150 and a nearness of 0.5.
    const float height = -offset;
    if (height > topY || height < bottomY) return entry.child->SetActive(false);

    const float nearness = 1 - std::abs(height / (height > 0 ? topY : bottomY));
    FadeItem(entry, nearness);
    ScaleItem(entry, nearness);
    entry.transform->SetLocalEuler({0, height / topY * scaleRotate, 0});
    PushItemBack(entry, nearness);
    entry.child->SetActive(nearness > 0);
}
