// Moves a content object behind its own rectangle by dragging, coasting and the wheel. A ClipRect hides what sticks
// out.
#pragma once

#include "engine/controls/pointer_handlers.h"
#include "engine/scene/scene_object.h"

// It touches the content only while it is dragged, coasting or out of bounds, so tweens may move it at other times.
class ScrollRect : public Component, public DragHandler, public WheelHandler {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    void StopMovement() { velocity = {}; }

    // 0 shows the content's left or bottom end, 1 its right or top end.
    Vec2 NormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float share) { SetNormalizedPosition(0, share); }
    void SetVerticalNormalizedPosition(float share) { SetNormalizedPosition(1, share); }

    bool OnGrab() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

    Ref<SceneObject> content;
    // What the content is kept within; this object when absent.
    Ref<SceneObject> viewport;
    bool horizontal = false;
    bool vertical = true;
    Movement movement = Movement::Elastic;

    bool inertia = true;
    // Of the content, in units a second. It is exactly zero at rest.
    Vec2 velocity{};
    // Above zero. Coasting covers velocity / friction units.
    float friction = 4.5f;
    // Units to a notch. Zero leaves the wheel to another handler on this object.
    float wheelStep = 90;

protected:
    void OnUpdate() override;
    void OnDisable() override;

private:
    // Of the content's anchored position.
    struct Range {
        Vec2 min;
        Vec2 max;

        // How far a position lies beyond it.
        float Excess(int axis, float position) const;
    };

    Range CoveringRange() const;
    Range AllowedRange() const;
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    void SetNormalizedPosition(int axis, float share);
    void MeasureDragVelocity(float seconds);
    float Coast(int axis, float position, const Range& range, float seconds);

    bool isDragging = false;
    // The present velocity comes from the wheel.
    bool isWheeling = false;
    Vec2 unmeasuredTravel{};
};
