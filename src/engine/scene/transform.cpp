/*
 * Works out size, matrix, depth and rotation lazily from the local fields. Setters mark the cached
 * values stale; Refresh brings the ancestors up to date first, then recomputes this object if its
 * own fields or its parent's version changed. Readers of derived values go through Refresh, so a
 * parent never has to notify its children.
 */
#include "engine/scene/transform.h"

#include <cmath>

Vec3 Transform::LocalPosition() const {
    return {Refresh().localPosition, localZ};
}

void Transform::SetLocalPosition(Vec3 position) {
    SetAnchoredPosition(Vec2(position) - AnchorPoint(ParentRect()));
    Change(localZ, position.z);
}

Vec3 Transform::Position() const {
    const Derived& values = Refresh();
    return {values.matrix.origin, values.z};
}

void Transform::SetPosition(Vec3 position) {
    if (parentTransform == nullptr) return SetLocalPosition(position);
    const Derived& outer = parentTransform->Refresh();
    // The matrix covers only the plane, so depth is made relative by subtraction.
    SetLocalPosition(Vec3(outer.matrix.Inverse().Point(position), position.z - outer.z));
}

float Transform::Rotation() const {
    return Refresh().rotation;
}

void Transform::SetRotation(float degrees) {
    SetLocalRotation(parentTransform ? degrees - parentTransform->Rotation() : degrees);
}

const Affine& Transform::WorldMatrix() const {
    return Refresh().matrix;
}

void Transform::SetAnchors(Vec2 min, Vec2 max) {
    Change(anchorMin, min);
    Change(anchorMax, max);
}

Vec2 Transform::Size() const {
    return Refresh().size;
}

void Transform::SetSize(Vec2 size) {
    // With a parent 200 wide and anchors at 0.25 and 0.75, the span is 100, so a size of 130
    // stores a delta of 30.
    SetSizeDelta(size - ParentRect().size * (anchorMax - anchorMin));
}

Rect Transform::LocalRect() const {
    const Vec2 size = Size();
    return {-size * pivot, size};
}

void Transform::AttachTo(const Transform* newParent) {
    parentTransform = newParent;
    // The new parent's version may happen to equal the old one's, so comparing versions alone
    // could miss the move.
    derived.isStale = true;
}

Rect Transform::ParentRect() const {
    return parentTransform ? parentTransform->LocalRect() : Rect{};
}

Vec2 Transform::AnchorPoint(Rect parentRect) const {
    // A parent from -50 to 50 with anchors 0.2 and 0.6 and pivot 0.5 gives -50 + 100 * 0.4 = -10.
    return parentRect.min + parentRect.size * (anchorMin + (anchorMax - anchorMin) * pivot);
}

const Transform::Derived& Transform::Refresh() const {
    static constexpr Derived nothing;
    const Derived& outer = parentTransform ? parentTransform->Refresh() : nothing;
    if (!derived.isStale && derived.parentVersion == outer.version) return derived;

    // Taken from the values already at hand; ParentRect would climb the ancestors again.
    const Rect parentRect = parentTransform ? Rect{-outer.size * parentTransform->pivot, outer.size} : Rect{};
    Vec2 flatScale = scale;
    // A turn of 60 degrees about y halves the width.
    if (euler.x != 0 || euler.y != 0) flatScale *= Vec2(std::cos(Radians(euler.y)), std::cos(Radians(euler.x)));

    derived.size = parentRect.size * (anchorMax - anchorMin) + sizeDelta;
    derived.localPosition = AnchorPoint(parentRect) + anchoredPosition;
    derived.matrix = outer.matrix * Affine::From(derived.localPosition, euler.z, flatScale);
    derived.z = outer.z + localZ;
    derived.rotation = outer.rotation + euler.z;
    derived.parentVersion = outer.version;
    derived.isStale = false;
    ++derived.version;
    return derived;
}
