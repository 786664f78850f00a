/*
 * Turns a pointer position into a share of the track, the share into a value, and the value into
 * anchors for the fill and the handle. The pointer and code that sets a value meet in SetValue,
 * which limits the value and tells the listeners. The parts are placed again after each update, so
 * changes to the public range or direction show without a call.
 */
#include "engine/controls/slider.h"

#include <cmath>

void Slider::SetValue(float newValue) {
    const float before = Value();
    SetValueSilently(newValue);
    // Compares the limited values: at a maximum of 10, setting 12 over 10 raises nothing.
    if (Value() != before) onValueChanged.Raise(Value());
}

void Slider::SetValueSilently(float newValue) {
    value = Allowed(newValue);
    PlaceParts();
}

float Slider::NormalizedValue() const {
    return maxValue > minValue ? (Value() - minValue) / (maxValue - minValue) : 0;
}

void Slider::SetNormalizedValue(float share) {
    SetValue(Lerp(minValue, maxValue, share));
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    FollowPointer(event.position);
}

void Slider::OnDrag(const PointerEvent& event) {
    FollowPointer(event.position);
}

void Slider::OnAfterUpdate() {
    Selectable::OnAfterUpdate();
    PlaceParts();
}

float Slider::Allowed(float wanted) const {
    // NaN becomes the minimum, and if the bounds are crossed the maximum wins.
    return std::fmin(std::fmax(wholeNumbers ? std::round(wanted) : wanted, minValue), maxValue);
}

int Slider::Axis() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}

bool Slider::IsReversed() const {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

void Slider::FollowPointer(Vec2 position) {
    if (!IsInteractable()) return;
    const SceneObject& track = handle ? *handle->Parent() : fill ? *fill->Parent() : Object();
    const Rect area = track.LocalRect();
    const int axis = Axis();
    if (area.size[axis] <= 0) return;
    // A pointer beyond the track gives a share outside 0 to 1, which SetValue limits. On a track
    // 200 long, 50 from its start is 0.25, or 0.75 when reversed.
    const float share = (track.WorldMatrix().Inverse().Point(position) - area.min)[axis] / area.size[axis];
    SetNormalizedValue(IsReversed() ? 1 - share : share);
}

void Slider::PlaceParts() {
    const int axis = Axis();
    const float end = IsReversed() ? 1 - NormalizedValue() : NormalizedValue();
    if (fill) {
        Vec2 min(0);
        Vec2 max(1);
        (IsReversed() ? min : max)[axis] = end;
        // Reversed, the fill runs from `end` to 1: a share of 0.25 covers 0.75 to 1.
        fill->SetAnchors(min, max);
    }
    if (handle) {
        Vec2 anchor(0.5f);
        anchor[axis] = end;
        handle->SetAnchors(anchor, anchor);
    }
}
