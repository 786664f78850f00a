/*
 * Moves a content object within limits worked out anew from its size and the window's. A drag sets
 * the position directly and is measured into a velocity, and wheel notches add to that same
 * velocity. While no drag runs, each update lets the velocity carry the content on and then deals
 * with what lies past an end. How far the content is stretched is not stored but read back from
 * its anchored position. Updates use unscaled time, so scrolling goes on while the game's time
 * stands still.
 */
#include "engine/controls/scroll_rect.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/controls/layout_group.h"
#include "engine/frame_time.h"

namespace {

// In units a second.
constexpr float restingSpeed = 40;
constexpr float topSpeed = 7000;
// A press on content that is faster than this catches it rather than clicks in it.
constexpr float catchingSpeed = 250;

// Rates of exponential decay, per second.
constexpr float wheelFriction = 14;
constexpr float frictionPastEnd = 30;
constexpr float springRate = 14;
constexpr float velocityForgetting = 30;

// In units.
constexpr float farthestStretch = 180;
constexpr float unnoticedStretch = 0.25f;

// How far the content gives when it is pulled past an end.
float Stretch(float pull) {
    // A pull of 180 shows as 90, and however long the pull, the stretch does not pass 180.
    return pull * farthestStretch / (std::abs(pull) + farthestStretch);
}

// Undoes Stretch: 90 gives back 180. The floor of 1 keeps the divisor above zero when the stretch
// is at its limit.
float PullBehind(float stretch) {
    return stretch * farthestStretch / std::max(farthestStretch - std::abs(stretch), 1.0f);
}

}  // namespace

Vec2 ScrollRect::NormalizedPosition() const {
    Vec2 share(0, 1);
    if (!content) return share;
    const Range range = CoveringRange();
    for (int axis : {0, 1}) {
        const float length = range.max[axis] - range.min[axis];
        // With nothing to scroll, the axis keeps its default, the left or the top end.
        if (length > 0) share[axis] = (range.max[axis] - content->AnchoredPosition()[axis]) / length;
    }
    return share;
}

void ScrollRect::SetNormalizedPosition(int axis, float share) {
    if (!content) return;
    // The range depends on the content's size, so the layout is rebuilt before the range is read.
    if (auto* layout = content->Get<LayoutGroup>()) layout->Rebuild();
    const Range range = CoveringRange();
    Vec2 position = content->AnchoredPosition();
    position[axis] = Lerp(range.max[axis], range.min[axis], share);
    content->SetAnchoredPosition(position);
    velocity[axis] = 0;
}

bool ScrollRect::OnGrab() {
    // A press stops the content whatever the answer is.
    const bool wasFast = glm::length(std::exchange(velocity, {})) > catchingSpeed;
    return wasFast && !isWheeling;
}

void ScrollRect::OnBeginDrag(const PointerEvent&) {
    isDragging = true;
    isWheeling = false;
    unmeasuredTravel = {};
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    if (!isDragging || !content) return;
    const Vec2 travel = content->Parent()->WorldMatrix().Inverse().Direction(event.delta);
    const Range range = AllowedRange();
    Vec2 position = content->AnchoredPosition();
    for (int axis : {0, 1}) {
        if (!Scrolls(axis)) continue;
        // The stretch is turned back into the full pull before the travel is added, so the
        // resistance does not compound from event to event. At 90 past an end the pull is 180; 60
        // more makes 240, which shows as about 103.
        const float pulled = position[axis] - range.Excess(axis, position[axis]) +
                             PullBehind(range.Excess(axis, position[axis])) + travel[axis];
        const float pull = range.Excess(axis, pulled);
        const float reached = pulled - pull + (movement == Movement::Elastic ? Stretch(pull) : 0);
        // Counts what the content really moved, so pulling against an end builds up little speed.
        unmeasuredTravel[axis] += reached - std::exchange(position[axis], reached);
    }
    content->SetAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEvent&) {
    // OnDisable may have ended the drag already.
    if (!std::exchange(isDragging, false)) return;
    // Travel since the last update would otherwise be missing from the speed at release.
    if (unmeasuredTravel != Vec2(0)) MeasureDragVelocity(Time::UnscaledDelta());
    if (!inertia) StopMovement();
}

void ScrollRect::OnWheel(const PointerEvent& event) {
    if (wheelStep == 0) return;
    // The first notch discards the speed that a drag left behind; later notches add up.
    if (!std::exchange(isWheeling, true)) StopMovement();
    // An ordinary wheel also serves a list that runs sideways.
    const Vec2 notches = vertical ? -event.wheel : Vec2(event.wheel.y - event.wheel.x, 0);
    // Coasting covers velocity / friction, so a notch of 90 units needs 90 * 14 = 1260 units a
    // second.
    velocity = glm::clamp(velocity + notches * wheelStep * wheelFriction, -topSpeed, topSpeed);
}

void ScrollRect::OnUpdate() {
    if (!content) return;
    if (isDragging) return MeasureDragVelocity(Time::UnscaledDelta());

    const Range range = AllowedRange();
    Vec2 position = content->AnchoredPosition();
    for (int axis : {0, 1}) {
        if (Scrolls(axis)) {
            position[axis] = Coast(axis, position[axis], range, Time::UnscaledDelta());
        } else {
            velocity[axis] = 0;
        }
    }
    content->SetAnchoredPosition(position);
}

void ScrollRect::OnDisable() {
    isDragging = false;
    StopMovement();
}

ScrollRect::Range ScrollRect::CoveringRange() const {
    const SceneObject& view = viewport ? *viewport : Object();
    const SceneObject& parent = *content->Parent();
    const Vec2 position = content->AnchoredPosition();
    Rect window = view.LocalRect();
    if (&view != &parent) {
        // A flattened parent has no inverse, so the present position becomes the whole range.
        if (parent.WorldMatrix().Determinant() == 0) return {position, position};
        const Affine toParent = parent.WorldMatrix().Inverse() * view.WorldMatrix();
        window = {toParent.Point(window.min), toParent.Direction(window.size)};
    }
    // Content that is smaller than the window rests against the side that its pivot names.
    const Vec2 size = glm::max(content->Size() * Vec2(content->LocalScale()), window.size);
    const Vec2 corner = Vec2(content->LocalPosition()) - size * content->Pivot();
    // At max the lower left corners of content and window meet, at min the upper right ones.
    // Content 1000 high in a window of 300 gives a range 700 long.
    const Vec2 max = position + window.min - corner;
    return {max - (size - window.size), max};
}

ScrollRect::Range ScrollRect::AllowedRange() const {
    constexpr float endless = std::numeric_limits<float>::infinity();
    return movement == Movement::Unrestricted ? Range{Vec2(-endless), Vec2(endless)} : CoveringRange();
}

float ScrollRect::Range::Excess(int axis, float position) const {
    return position - std::clamp(position, min[axis], max[axis]);
}

void ScrollRect::MeasureDragVelocity(float seconds) {
    // The travel is kept for a later frame, since no speed can be had from a frame without length.
    if (seconds <= 0) return;
    const Vec2 latest = std::exchange(unmeasuredTravel, {}) / seconds;
    // In a 60th of a second the old velocity keeps exp(-0.5), about 61 percent, so a pointer held
    // still before release soon loses its throw.
    velocity = glm::clamp(Lerp(latest, velocity, std::exp(-velocityForgetting * seconds)), -topSpeed, topSpeed);
}

float ScrollRect::Coast(int axis, float position, const Range& range, float seconds) {
    float& speed = velocity[axis];
    if (std::abs(speed) < restingSpeed) speed = 0;
    if (speed != 0) {
        const float rate = range.Excess(axis, position) != 0 ? frictionPastEnd : isWheeling ? wheelFriction : friction;
        // Exact for exponential decay, so the distance covered hardly depends on the frame rate.
        const float lost = speed * (1 - std::exp(-rate * seconds));
        position += lost / rate;
        speed -= lost;
    }

    const float excess = range.Excess(axis, position);
    if (excess == 0) return position;
    // The wheel stops dead at an end, even when the movement is elastic.
    if (movement == Movement::Clamped || isWheeling) {
        speed = 0;
        return position - excess;
    }
    // In a 60th of a second an excess of 100 shrinks to about 79. The last quarter unit is
    // dropped, so that the content lands exactly on the end.
    const float left = std::clamp(excess * std::exp(-springRate * seconds), -farthestStretch, farthestStretch);
    return position - excess + (std::abs(left) > unnoticedStretch ? left : 0);
}
