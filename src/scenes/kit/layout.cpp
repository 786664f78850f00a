/*
 * Turns short descriptions of where something goes into anchors, pivot, position and size, and
 * applies them to new objects. The functions that return a Place only compute, and Box() is where
 * a child is created and placed. Row() and Column() go through Stacked(), which adds the layout
 * group that arranges the children. Heights count upwards, so distances from a top edge are
 * negated.
 */
#include "scenes/kit/layout.h"

namespace {

template <class Group>
SceneObject& Stacked(SceneObject& parent, std::string name, const Stack& stack) {
    // Axis 0 is the width and 1 the height. Top(100, {0, 60}) fits its width to the children and
    // keeps its height of 60. Fill() has zero sizes too, but its anchors differ, so it stretches
    // and does not fit.
    const auto fits = [&place = stack.place](int axis) {
        return place.sizeDelta[axis] == 0 && place.anchorMin[axis] == place.anchorMax[axis];
    };
    SceneObject& object = Box(parent, std::move(name), stack.place);
    auto& group = object.Add<Group>();
    group.spacing = stack.spacing;
    group.padding = stack.padding;
    group.alignment = stack.alignment;
    group.sizesTexts = stack.sizesTexts;
    group.tallestText = stack.tallestText;
    group.fitWidth = fits(0);
    group.fitHeight = fits(1);
    return object;
}

}  // namespace

void Place::ApplyTo(SceneObject& object) const {
    object.SetAnchors(anchorMin, anchorMax);
    object.SetPivot(pivot);
    object.SetAnchoredPosition(position);
    object.SetSizeDelta(sizeDelta);
}

Place AnchoredAt(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot) {
    // Both anchors are the same point, so `sizeDelta` is the object's full size and does not
    // depend on the parent's.
    return {anchor, anchor, pivot, position, size};
}

Place Sized(float width, float height) {
    return Center({0, 0}, {width, height});
}

Place Sized(float side) {
    return Sized(side, side);
}

Place Center(Vec2 offset, Vec2 size) {
    return AnchoredAt({0.5f, 0.5f}, offset, size);
}

Place Top(float down, Vec2 size, float x) {
    // Measured to the centre: an object 140 high at 140 down has its upper side 70 below the
    // parent's.
    return AnchoredAt({0.5f, 1}, {x, -down}, size);
}

Place Bottom(float up, Vec2 size, float x) {
    return AnchoredAt({0.5f, 0}, {x, up}, size);
}

Place TopLeft(Vec2 inwards, Vec2 size) {
    // Inwards from this corner is right and down, so only the height changes its sign. From the
    // top right corner both do.
    return AnchoredAt({0, 1}, {inwards.x, -inwards.y}, size);
}

Place TopRight(Vec2 inwards, Vec2 size) {
    return AnchoredAt({1, 1}, -inwards, size);
}

Place Left(float gap, Vec2 size, float y) {
    // With the pivot on the left side, the gap is measured to that side and not to the centre:
    // Left(150, {206, 52}) covers 150 to 356 from the parent's left.
    return AnchoredAt({0, 0.5f}, {gap, y}, size, {0, 0.5f});
}

Place Right(float gap, Vec2 size, float y) {
    return AnchoredAt({1, 0.5f}, {-gap, y}, size, {1, 0.5f});
}

Place Fill(float inset) {
    return Fill(Padding::All(inset));
}

Place Fill(Padding insets) {
    // The size is what the insets leave, and uneven insets also move the centre. A left inset of
    // 30 and a right one of 10 make it 40 narrower and shift it 10 to the right, which gives
    // exactly those two gaps.
    return {.anchorMin = {0, 0},
            .anchorMax = {1, 1},
            .position = Vec2(insets.left - insets.right, insets.bottom - insets.top) * 0.5f,
            .sizeDelta = {-insets.left - insets.right, -insets.top - insets.bottom}};
}

Place TopBar(float height) {
    // The pivot lies on the upper side, so at position zero the bar hangs from the parent's top
    // edge, whatever its height.
    return {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .sizeDelta = {0, height}};
}

Place BottomBar(float height) {
    return {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .sizeDelta = {0, height}};
}

SceneObject& Box(SceneObject& parent, std::string name, const Place& place) {
    SceneObject& object = parent.AddChild(std::move(name));
    place.ApplyTo(object);
    return object;
}

void Spacer(SceneObject& parent, float length) {
    // A square, so the same call works along a row and along a column.
    Box(parent, "Spacer", Sized(length));
}

SceneObject& Row(SceneObject& parent, std::string name, const Stack& stack) {
    return Stacked<HorizontalLayoutGroup>(parent, std::move(name), stack);
}

SceneObject& Column(SceneObject& parent, std::string name, const Stack& stack) {
    return Stacked<VerticalLayoutGroup>(parent, std::move(name), stack);
}

SceneObject& Floating(SceneObject& child) {
    // The child then keeps the place it was built with, measured from the row or column itself.
    child.Add<LayoutIgnored>();
    return child;
}
