// A value within a range, set by pressing or dragging along a track.
#pragma once

#include "base/event.h"
#include "engine/controls/selectable.h"

class Slider : public Selectable, public DragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    // Always within the range, and whole when it must be.
    float Value() const { return Allowed(value); }
    // Raises `onValueChanged` when that is a change.
    void SetValue(float newValue);
    void SetValueSilently(float newValue);
    // From 0 at the minimum to 1 at the maximum.
    float NormalizedValue() const;
    void SetNormalizedValue(float share);

    void OnPointerDown(const PointerEvent& event) override;
    float DragThreshold() const override { return 0; }
    void OnDrag(const PointerEvent& event) override;

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
    // Stretched over its parent from the start as far as the value; leave its size delta at zero.
    Ref<SceneObject> fill;
    // Anchored at the value along its parent, which is the track that the pointer is measured on. It keeps its size.
    Ref<SceneObject> handle;
    Event<float> onValueChanged;

protected:
    void OnAfterUpdate() override;
    SceneObject* MovingPart() const override { return handle.Get(); }

private:
    float Allowed(float wanted) const;
    int Axis() const;
    bool IsReversed() const;
    void FollowPointer(Vec2 position);
    void PlaceParts();

    float value = 0;
};
