// What the snapping lists share: they scroll along one axis, style their items by distance and centre one of them.
#pragma once

#include <vector>

#include "base/event.h"
#include "engine/controls/pointer_handlers.h"
#include "engine/tween/tween.h"
#include "ui/lists/game_object_extend.h"

class Button;
class ScrollRect;

// On the object of its scroll rectangle, from which it takes over the wheel and the return from the ends.
// Every item's first child carries a canvas group.
class UIScrollSnap : public GameObjectExtend, public DragHandler, public WheelHandler {
public:
    // Raises onChangingEvent(true) at once; `extraTime` after arriving, onChangingEvent(false), onChangedEvent and
    // `onDone`. Refused for a negative index, an empty list, and while changing unless forced.
    void ScrollTo(int index, bool disableScroll = true, float extraTime = 0, bool force = false, Action onDone = {});
    void ScrollTo(const SceneObject& child) { ScrollTo(IndexOf(child)); }

    // For the owner, after the items have changed.
    void UpdateLayout();
    // Styles the items and makes the nearest one current.
    void UpdateSnap();

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    // Moves one item a notch, except during a scroll that has switched scrolling off.
    void OnWheel(const PointerEvent& event) override;

    // The one on its own object unless set.
    Ref<ScrollRect> scrollRect;
    // It takes more items than this to drag.
    int minimumItemsDisabale = 1;
    // Set to -1, the list neither picks an item nor returns from its ends.
    int currentIndex = 0;
    // A drag or a scroll is under way.
    bool isChanging = false;
    // Zero takes the spacing of the content's layout group.
    float layoutGroupSpacing = 0;

    Event<int> onChangedEvent;
    Event<bool> onChangingEvent;

    // Scale and alpha are an item's nearness (1 at the centre, 0 at the band's edge) times the extra, down to the min.
    float minScale = 0.85f;
    float scaleExtra = 1;
    float minAlpha = 0;
    float alphaExtra = 2.5f;
    // Degrees of turn, and depth, at the band's edge.
    float scaleRotate = 1;
    float localZ = 220;

    float deltaToSnap = 1;
    // Seconds for each unit scrolled.
    float timeToTransition = 0.0025f;
    // Coasting ends below this many units a second, so that the list does not creep for seconds before it snaps.
    float restSpeed = 140;

    Ref<Button> scrollNextButton;
    Ref<Button> scrollPrevButton;
    Ref<SceneObject> centerTransform;

    // Along the axis: the centre line, and how far it lies beyond each item.
    float center = 0;
    std::vector<float> distReposition;
    std::vector<float> distance;
    float minDistance = 0;
    float deltaMin = 0;
    float deltaMax = 0;
    float deltaCenter = 0;
    // Of the last snap.
    int indexToSnap = -1;

protected:
    enum class Axis { Horizontal, Vertical };
    enum class Overrun { None, BeforeFirst, AfterLast };

    // How many items show to either side of the centre when no markers say otherwise.
    static constexpr float itemsInHalfBand = 3;

    explicit UIScrollSnap(Axis axis) : axis(static_cast<int>(axis)) {}

    void OnCreate() override;
    void OnAfterUpdate() override;

    // The content's anchored position that centres an item.
    virtual float PositionOf(int index) const = 0;
    virtual Overrun FindOverrun() const = 0;
    virtual void UpdateExtent() = 0;
    // True when the band in which items show has changed.
    virtual bool UpdateBand() { return false; }
    virtual void StyleItem(const ItemRect& entry, float offset) = 0;
    // The end of a scroll.
    virtual void AnnounceArrival();

    float ContentPosition() const;
    void BindButtons(float extraTime);
    void Step(int by, float extraTime);
    void FadeItem(const ItemRect& entry, float nearness) const;
    void ScaleItem(const ItemRect& entry, float nearness) const;
    void PushItemBack(const ItemRect& entry, float nearness) const;

private:
    bool IsVertical() const { return axis == static_cast<int>(Axis::Vertical); }
    bool Measure();
    void PickNearest();
    void ReturnFromEnds();
    void Settle();
    void Arrive(const Action& onDone);
    Tween MoveContentTo(int index, float extraTime);
    void CancelScroll();
    void AllowDragging(bool allowed);
    bool IsDraggingAllowed() const;

    int axis;
    bool isDragging = false;
    // The list has been dragged since it was last sent to an item.
    bool isAdrift = false;
    float wheelNotches = 0;
};
