/*
 * Works out where each page of a row is centred, how it looks on its way there and when a swipe
 * turns the page. OnCreate fixes the item width and the edges of the visible band, on which the
 * position, overrun and styling sums rest. OnBeginDrag notes where the content stands, and
 * OnEndDrag measures from there to choose between a step and a return. With a dotHelper, dots are
 * added and removed along with the pages.
 */
#include "ui/lists/ui_scroll_snap_horizontal.h"

#include <cmath>

#include "engine/controls/scroll_rect.h"
#include "engine/controls/toggle.h"

namespace {

constexpr float pageTurnExtraSeconds = 0.25f;

}  // namespace

void UIScrollSnapHorizontal::OnCreate() {
    UIScrollSnap::OnCreate();
    BindButtons(pageTurnExtraSeconds);
    if (centerTransform) scrollRect->Object().SetPosition(centerTransform->Position());
    itemWidth = itemSize.x + layoutGroupSpacing;
    // The width is set first because the default edges are multiples of it: an itemWidth of 320
    // gives a band from -960 to 960. A side marker counts only when the centre marker is there
    // too.
    rightX = rightTransform && centerTransform ? rightTransform->Position().x + center : itemsInHalfBand * itemWidth;
    leftX = leftTransform && centerTransform ? leftTransform->Position().x + center : -itemsInHalfBand * itemWidth;
}

SceneObject* UIScrollSnapHorizontal::AddClone(const Template& original, SceneObject* parent, bool worldPositionStays) {
    SceneObject* page = UIScrollSnap::AddClone(original, parent, worldPositionStays);
    // A dot follows only a page that was really made, so that both keep the same index.
    // RemoveChild and AnnounceArrival use one index for the two.
    if (page && dotHelper) AddDot(*page);
    return page;
}

void UIScrollSnapHorizontal::AddDot(SceneObject& page) {
    Toggle* dot = dotHelper->Add<Toggle>();
    if (!dot) return;
    dot->SetOn(false);
    // The page's index is looked up late, since removing another page changes it.
    dot->onValueChanged.Subscribe(page, [this, &page](bool isOn) {
        if (isOn) ScrollTo(IndexOfTransform(page));
    });
}

void UIScrollSnapHorizontal::RemoveChild(int index, bool destroy) {
    UIScrollSnap::RemoveChild(index, destroy);
    if (dotHelper) dotHelper->RemoveChild(index, destroy);
}

void UIScrollSnapHorizontal::RemoveAllChildren(bool destroy) {
    UIScrollSnap::RemoveAllChildren(destroy);
    if (dotHelper) dotHelper->RemoveAllChildren(destroy);
}

void UIScrollSnapHorizontal::UpdateExtent() {
    deltaMin = 0;
    deltaCenter = itemWidth * static_cast<float>(itemsLength()) / 2;
    deltaMax = itemWidth * static_cast<float>(itemsLength() - 1);
}

float UIScrollSnapHorizontal::PositionOf(int index) const {
    // For content as wide as one item the first term is zero: with items of 300 and a spacing of
    // 20, (300 - 320 + 20) / 2 = 0, and item 2 is centred at -640.
    return (contentRect->Size().x - itemWidth + layoutGroupSpacing) / 2 - itemWidth * static_cast<float>(index);
}

UIScrollSnap::Overrun UIScrollSnapHorizontal::FindOverrun() const {
    // The list may pass an end by half an item. With an itemWidth of 320 and three items,
    // positions above 160 lie before the first, and those below -800 lie after the last, which is
    // centred at -640.
    if (itemWidth / 2 - ContentPosition() < deltaMin) return Overrun::BeforeFirst;
    if (-itemWidth / 2 - ContentPosition() > deltaMax) return Overrun::AfterLast;
    return Overrun::None;
}

void UIScrollSnapHorizontal::StyleItem(const ItemRect& entry, float offset) {
    if (offset > rightX || offset < leftX) return entry.child->SetActive(false);

    // Each side is divided by its own edge, so the band need not be symmetrical. With rightX at
    // 960, an offset of 240 gives 0.75.
    const float nearness = 1 - std::abs(offset / (offset > 0 ? rightX : leftX));
    if (minAlpha != 1) FadeItem(entry, nearness);
    if (minScale != 1) ScaleItem(entry, nearness);
    if (scaleRotate != 0) entry.transform->SetLocalEuler({0, offset / rightX * scaleRotate, 0});
    if (localZ != 0) PushItemBack(entry, nearness);
    entry.child->SetActive(true);
}

void UIScrollSnapHorizontal::AnnounceArrival() {
    if (Toggle* dot = dotHelper ? dotHelper->Get<Toggle>(currentIndex) : nullptr) dot->SetOn(true);
    UIScrollSnap::AnnounceArrival();
    onChanged.Raise(currentIndex);
}

void UIScrollSnapHorizontal::OnBeginDrag(const PointerEvent& event) {
    UIScrollSnap::OnBeginDrag(event);
    startPosition = contentRect->LocalPosition();
}

void UIScrollSnapHorizontal::OnEndDrag(const PointerEvent& event) {
    UIScrollSnap::OnEndDrag(event);
    if (!useFastSwipe) return;

    const float movedLeft = startPosition.x - contentRect->LocalPosition().x;
    // The speed is read before the movement is stopped, since stopping clears it.
    const bool isQuick = std::abs(scrollRect->velocity.x) > fastSwipeThreshold;
    if (isQuick) scrollRect->StopMovement();

    // With an itemWidth of 320, a slow drag of 200 to the left steps one item on, while one of 100
    // goes back to the current item. A quick swipe steps however short it is, and its direction
    // comes from the distance moved, not from the velocity.
    if (isQuick || std::abs(movedLeft) > itemWidth / 2) {
        Step(movedLeft > 0 ? 1 : -1, pageTurnExtraSeconds);
    } else {
        ScrollTo(currentIndex);
    }
}
