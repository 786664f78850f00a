// Where an object lies: its position, turn and scale, and the rectangle that it anchors to its parent's.
#pragma once

#include <cstdint>

#include "engine/geometry.h"

// An object of the world simply leaves its rectangle empty; its children's anchored positions are then their local
// ones.
class Transform {
public:
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, localZ)); }
    void SetLocalPosition(float x, float y) { SetLocalPosition(Vec2(x, y)); }

    Vec3 LocalScale() const { return scale; }
    void SetLocalScale(Vec3 value) { Change(scale, value); }
    void SetLocalScale(float uniform) { SetLocalScale(Vec3(uniform)); }

    // Degrees about each axis. A turn about x or y shows as foreshortening.
    Vec3 LocalEuler() const { return euler; }
    void SetLocalEuler(Vec3 degrees) { Change(euler, degrees); }
    float LocalRotation() const { return euler.z; }
    void SetLocalRotation(float degrees) { SetLocalEuler({0, 0, degrees}); }

    // In world units, or under a canvas in canvas units.
    Vec3 Position() const;
    void SetPosition(Vec3 position);
    void SetPosition(Vec2 position) { SetPosition(Vec3(position, Position().z)); }
    float Rotation() const;
    void SetRotation(float degrees);
    const Affine& WorldMatrix() const;

    // The anchors are shares of the parent's rectangle, (0, 0) at its bottom left. Apart, they stretch the rectangle.
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 share) { Change(pivot, share); }

    // The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vec2 position) { Change(anchoredPosition, position); }

    // What the rectangle measures beyond the span of its anchors.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 delta) { Change(sizeDelta, delta); }
    Vec2 Size() const;
    void SetSize(Vec2 size);

    // Around the pivot, in the object's own units.
    Rect LocalRect() const;

protected:
    void AttachTo(const Transform* newParent);

private:
    struct Derived {
        Vec2 size{};
        Vec2 localPosition{};
        Affine matrix;
        float z = 0;
        float rotation = 0;
        // Rises whenever the values above are worked out anew, which tells the children to follow.
        std::uint32_t version = 0;
        std::uint32_t parentVersion = 0;
        bool isStale = true;
    };

    template <class T>
    void Change(T& field, T value) {
        derived.isStale |= field != value;
        field = value;
    }

    const Derived& Refresh() const;
    Rect ParentRect() const;
    Vec2 AnchorPoint(Rect parentRect) const;

    const Transform* parentTransform = nullptr;
    Vec2 anchoredPosition{};
    float localZ = 0;
    Vec3 scale{1};
    Vec3 euler{};
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta{};
    mutable Derived derived;
};
