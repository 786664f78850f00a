/*
 * Scrolls a list along one axis so that an item comes to rest at the centre. OnAfterUpdate
 * measures the items' offsets, restyles them when they moved, and calls Settle once the list
 * rests, which scrolls to the nearest item if it is a new one. ScrollTo also serves the buttons
 * and the wheel; it moves the content by a tween, after which Arrive announces the item. While
 * isChanging is set, by a scroll or a drag, no nearest item is picked and Settle does not run, so
 * currentIndex keeps the scroll's target.
 */
#include "ui/lists/ui_scroll_snap.h"

#include <algorithm>
#include <cmath>

#include "engine/controls/button.h"
#include "engine/controls/layout_group.h"
#include "engine/controls/scroll_rect.h"
#include "engine/render/canvas.h"

namespace {

// The id of every list's pending arrival.
constexpr const char* arrivalId = "delayTime";
constexpr float shortestScrollSeconds = 0.15f;
constexpr float longestScrollSeconds = 1.25f;
constexpr float endReturnExtraSeconds = 0.5f;
// Times `deltaToSnap`: the most that an item moves in a frame while the list counts as resting.
constexpr float restTolerance = 0.001f;

}  // namespace

void UIScrollSnap::OnCreate() {
    if (!scrollRect) scrollRect = Object().Get<ScrollRect>();
    if (!contentRect) contentRect = scrollRect->content;
    // ReturnFromEnds brings an overrun back and OnWheel steps by whole items, so the ScrollRect's
    // own limits and wheel scrolling are switched off.
    scrollRect->movement = ScrollRect::Movement::Unrestricted;
    scrollRect->wheelStep = 0;
    // Must follow the choice of contentRect, since the base clones its sample into it.
    GameObjectExtend::OnCreate();

    const auto* layout = contentRect->Get<LinearLayoutGroup>();
    if (layout && layoutGroupSpacing == 0) layoutGroupSpacing = layout->spacing;
    if (centerTransform) {
        center = centerTransform->Position()[axis];
    } else {
        Console::Warning("Please define the RectTransform for the Center viewport of the scrollable area");
    }
    isChanging = false;
}

void UIScrollSnap::BindButtons(float extraTime) {
    if (scrollNextButton) scrollNextButton->onClick.Subscribe(*this, [this, extraTime] { Step(-1, extraTime); });
    if (scrollPrevButton) scrollPrevButton->onClick.Subscribe(*this, [this, extraTime] { Step(1, extraTime); });
}

void UIScrollSnap::UpdateLayout() {
    if (auto* layout = contentRect->Get<LayoutGroup>()) layout->Rebuild();
    // Both arrays must match items before UpdateSnap runs, because it calls back here while the
    // sizes differ.
    distance.assign(items.size(), 0);
    distReposition.assign(items.size(), 0);
    UpdateExtent();
    Measure();
    UpdateSnap();
}

void UIScrollSnap::OnAfterUpdate() {
    if (items.empty()) return;
    if (distance.size() != items.size()) UpdateLayout();

    const bool hasMoved = Measure();
    if (!isChanging && currentIndex != -1) ReturnFromEnds();
    // Slow drift is cut to a velocity of exactly 0, which the test for Settle below waits for.
    if (!isDragging && std::abs(scrollRect->velocity[axis]) < restSpeed) scrollRect->StopMovement();

    if (hasMoved) {
        UpdateSnap();
    } else if (!isChanging && scrollRect->velocity[axis] == 0) {
        Settle();
    }
}

// True when the items need styling again.
bool UIScrollSnap::Measure() {
    if (centerTransform) center = centerTransform->Position()[axis];
    bool hasMoved = UpdateBand();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const float offset = center - items[i].transform->Position()[axis];
        hasMoved |= std::abs(offset - distReposition[i]) > deltaToSnap * restTolerance;
        distReposition[i] = offset;
        distance[i] = std::abs(offset);
    }
    return hasMoved;
}

void UIScrollSnap::UpdateSnap() {
    if (distance.size() != items.size()) return UpdateLayout();
    minDistance = distance.empty() ? 0 : std::ranges::min(distance);
    for (int i = 0; i < itemsLength(); ++i) StyleItem(items[i], distReposition[i]);
    PickNearest();
}

void UIScrollSnap::PickNearest() {
    if (isChanging || currentIndex < 0) return;
    for (int i = 0; i < itemsLength(); ++i) {
        // minDistance is a copy of one of these values, so the exact comparison finds it. Of two
        // equally near items the later one wins.
        if (distance[i] == minDistance) currentIndex = i;
    }
}

void UIScrollSnap::ReturnFromEnds() {
    const Overrun overrun = FindOverrun();
    if (overrun == Overrun::None) return;
    indexToSnap = overrun == Overrun::BeforeFirst ? 0 : itemsLength() - 1;
    ScrollTo(indexToSnap, false, endReturnExtraSeconds);
}

void UIScrollSnap::Settle() {
    // A list that is let go while it stands still has had no chance to pick its item.
    if (isAdrift) UpdateSnap();

    if (indexToSnap != currentIndex) {
        indexToSnap = currentIndex;
        ScrollTo(currentIndex, false);
    } else if (isAdrift && HasIndex(currentIndex)) {
        // Back on the same item, there is nothing to announce.
        MoveContentTo(currentIndex, 0);
    }
    // Cleared so that the next resting frame does not start the same move again.
    isAdrift = false;
}

// A negative index is ignored, and one past the end becomes the last item. During a scroll or drag
// a call gets through only with force, as OnWheel uses it to redirect a running scroll.
void UIScrollSnap::ScrollTo(int index, bool disableScroll, float extraTime, bool force, Action onDone) {
    if (index < 0 || items.empty() || (isChanging && !force)) return;
    isChanging = true;
    onChangingEvent.Raise(true);
    currentIndex = std::min(index, itemsLength() - 1);

    CancelScroll();
    AllowDragging(!disableScroll);
    // extraTime acts twice: it lengthens the move and then delays Arrive. With 0.5 s extra and 0.3
    // s of travel, the move takes 0.8 s and the arrival comes after 1.3 s.
    MoveContentTo(currentIndex, extraTime).OnComplete([this, extraTime, onDone = std::move(onDone)] {
        Tweens::After(*this, extraTime, [this, onDone] { Arrive(onDone); }).Unscaled().Id(arrivalId);
    });
}

Tween UIScrollSnap::MoveContentTo(int index, float extraTime) {
    scrollRect->StopMovement();
    isAdrift = false;
    const float target = PositionOf(index);
    // With timeToTransition at 0.001, 600 units take 0.6 s, while 50 units are held at 0.15 s and
    // 3000 at 1.25 s.
    const float travelSeconds = std::abs(ContentPosition() - target) * timeToTransition;
    const float seconds = extraTime + std::clamp(travelSeconds, shortestScrollSeconds, longestScrollSeconds);
    return IsVertical() ? Tweens::MoveAnchoredY(*contentRect, target, seconds)
                        : Tweens::MoveAnchoredX(*contentRect, target, seconds);
}

void UIScrollSnap::Arrive(const Action& onDone) {
    AllowDragging(itemsLength() > minimumItemsDisabale);
    // Comes before AnnounceArrival, which sends this value. Once indexToSnap equals currentIndex,
    // Settle has no new item to scroll to, and onDone runs last, so it can start another scroll.
    isChanging = false;
    AnnounceArrival();
    indexToSnap = currentIndex;
    Call(onDone);
}

void UIScrollSnap::AnnounceArrival() {
    onChangingEvent.Raise(isChanging);
    onChangedEvent.Raise(currentIndex);
}

void UIScrollSnap::CancelScroll() {
    // The arrival timer starts only when the move has ended, so either of the two may be the one
    // pending.
    Tweens::Kill(*contentRect);
    Tweens::Kill(arrivalId);
}

void UIScrollSnap::Step(int by, float extraTime) {
    // A step past either end does nothing. Dragging stays off until Arrive, and OnWheel ignores
    // the wheel for as long.
    if (HasIndex(currentIndex + by)) ScrollTo(currentIndex + by, true, extraTime);
}

void UIScrollSnap::OnBeginDrag(const PointerEvent&) {
    // The scroll that is cut short will never announce its item, so the next snap must, even if it is the same one.
    if (isChanging) indexToSnap = -1;
    CancelScroll();
    isDragging = true;
    isChanging = true;
    onChangingEvent.Raise(true);
    AllowDragging(itemsLength() > minimumItemsDisabale);
}

void UIScrollSnap::OnEndDrag(const PointerEvent&) {
    isDragging = false;
    isAdrift = true;
    isChanging = false;
    onChangingEvent.Raise(false);
}

void UIScrollSnap::OnWheel(const PointerEvent& event) {
    if (isDragging || items.empty() || (isChanging && !IsDraggingAllowed())) return;
    // A touchpad sends fractions of a notch.
    wheelNotches += (IsVertical() ? 0 : event.wheel.x) - event.wheel.y;
    // The cast cuts toward zero and the remainder is carried over: three events with wheel.y at
    // -0.4 add up to 1.2, which moves one item on and leaves 0.2.
    const int steps = static_cast<int>(wheelNotches);
    wheelNotches -= static_cast<float>(steps);

    const int target = std::clamp(currentIndex + steps, 0, itemsLength() - 1);
    if (target != currentIndex) ScrollTo(target, false, 0, true);
}

void UIScrollSnap::AllowDragging(bool allowed) {
    (IsVertical() ? scrollRect->vertical : scrollRect->horizontal) = allowed;
}

bool UIScrollSnap::IsDraggingAllowed() const {
    return IsVertical() ? scrollRect->vertical : scrollRect->horizontal;
}

float UIScrollSnap::ContentPosition() const {
    return contentRect->AnchoredPosition()[axis];
}

void UIScrollSnap::FadeItem(const ItemRect& entry, float nearness) const {
    // The entry must have a canvasGroup. With alphaExtra 1.5 and minAlpha 0.4, a nearness of 0.8
    // is capped at 1 and one of 0.2 is raised to 0.4.
    entry.canvasGroup->alpha = std::clamp(nearness * alphaExtra, minAlpha, 1.0f);
}

void UIScrollSnap::ScaleItem(const ItemRect& entry, float nearness) const {
    entry.transform->SetLocalScale(Vec3(Vec2(std::clamp(nearness * scaleExtra, minScale, 1.0f)), 0));
}

void UIScrollSnap::PushItemBack(const ItemRect& entry, float nearness) const {
    // Keeps x and y. At nearness 1 z is 0 and at nearness 0 it is localZ; 0.75 with a localZ of
    // 100 gives 25.
    entry.transform->SetLocalPosition(Vec3(Vec2(entry.transform->LocalPosition()), (1 - nearness) * localZ));
}
