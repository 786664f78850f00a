/*
 * Sizes and places the children of layout groups, from the outermost group inwards. A refresh
 * gathers the children that count and lets `Arrange` size them, fit the object around them and
 * place them. Sizing a child that is itself a group lays that group out at once, so its parent can
 * go on with the resulting size. Block corners are reckoned with y downwards, and `Place` converts
 * them to the upward y of the scene.
 */
#include "engine/controls/layout_group.h"

#include <algorithm>
#include <cmath>

#include "base/shared_state.h"
#include "engine/controls/text.h"
#include "engine/render/enabled_set.h"

namespace {

constexpr Vec2 topLeft{0, 1};

Vec2 Sum(const Padding& padding) {
    return {padding.left + padding.right, padding.top + padding.bottom};
}

}  // namespace

void LayoutGroup::Rebuild() {
    Refresh(true);
}

void LayoutGroup::RefreshAll() {
    for (LayoutGroup* group : Shared<EnabledSet<LayoutGroup>>().Items()) {
        // A group inside another is refreshed by its parent's `Resize`; starting it here too would
        // lay it out twice, perhaps before it has its size.
        if (!group->IsPlacedByParent()) group->Refresh(false);
    }
}

void LayoutGroup::OnEnable() {
    Shared<EnabledSet<LayoutGroup>>().Add(*this);
}

void LayoutGroup::OnDisable() {
    Shared<EnabledSet<LayoutGroup>>().Remove(*this);
}

bool LayoutGroup::IsPlacedByParent() const {
    const LayoutGroup* outer = Object().Parent() ? Object().Parent()->Get<LayoutGroup>() : nullptr;
    // A stopped outer group places nothing, so the inner one must then start its own layout.
    return outer && outer->IsRunning() && !Object().Get<LayoutIgnored>();
}

void LayoutGroup::Refresh(bool placesAll) {
    isPlacingAll = placesAll;
    children.clear();
    for (SceneObject& child : Object().Children()) {
        if (child.IsActive() && !child.Get<LayoutIgnored>()) children.push_back(&child);
    }
    // Entries that remain keep their remembered child and position, which `Place` compares with
    // the new ones.
    placements.resize(children.size());
    Arrange();
}

Vec2 LayoutGroup::InnerSize() const {
    // Padding larger than the object gives zero, not a negative size.
    return glm::max(Object().Size() - Sum(padding), 0.0f);
}

Vec2 LayoutGroup::FitAround(Vec2 blockSize) {
    if (fitWidth || fitHeight) {
        const Vec2 needed = blockSize + Sum(padding);
        Object().SetSize({fitWidth ? needed.x : Object().Size().x, fitHeight ? needed.y : Object().Size().y});
    }
    // Read after fitting, so a fitted side has no spare room. Otherwise a width of 200 with 10 of
    // padding on each side and a block of 100 leaves 80, and an alignment of 0.5 puts the corner
    // at 10 + 40 = 50.
    return Vec2(padding.left, padding.top) + (Object().Size() - Sum(padding) - blockSize) * SpareShareBefore();
}

void LayoutGroup::Resize(SceneObject& child, Vec2 size) const {
    child.SetAnchors(topLeft, topLeft);
    child.SetSizeDelta(size);
    auto* inner = child.Get<LayoutGroup>();
    // The inner group may fit itself to another size than the one given, so callers must read the
    // child's size afterwards.
    if (inner && inner->IsEnabled()) inner->Refresh(isPlacingAll);
}

void LayoutGroup::Place(std::size_t index, Vec2 corner) {
    SceneObject& child = *children[index];
    // Goes from the corner to the pivot: a 40 by 20 child with a centred pivot and its corner at
    // (10, 5) gets (30, -15).
    const Vec2 position = Vec2(corner.x, -corner.y) + child.Size() * (child.Pivot() - topLeft);
    Placement& last = placements[index];
    // Compares with the last place given, not with where the child is now, so an animation is left
    // to run.
    if (!isPlacingAll && last.child == &child && last.position == position) return;
    last = {child, position};
    child.SetAnchoredPosition(position);
}

void LinearLayoutGroup::Arrange() {
    const int across = 1 - axis;
    const float textWidthShare = TextWidthShare();
    Vec2 block(0);
    for (SceneObject* child : children) {
        SizeChild(*child, textWidthShare);
        block[axis] += child->Size()[axis];
        block[across] = std::max(block[across], child->Size()[across]);
    }
    block[axis] += Gaps();

    Vec2 next = FitAround(block);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Vec2 size = children[i]->Size();
        Vec2 corner = next;
        // Aligns each child within the block: one 60 across in a block of 100 moves by 20 at a
        // share of 0.5.
        corner[across] += (block - size)[across] * SpareShareBefore()[across];
        Place(i, corner);
        next[axis] += size[axis] + spacing;
    }
}

float LinearLayoutGroup::Gaps() const {
    // The test for no children also keeps the unsigned `size() - 1` from wrapping round.
    return children.empty() ? 0 : spacing * static_cast<float>(children.size() - 1);
}

// The share of their preferred widths that the texts of a row get.
float LinearLayoutGroup::TextWidthShare() const {
    if (!sizesTexts || axis != 0 || (fitWidth && maxWidth <= 0)) return 1;
    float room = (fitWidth ? maxWidth - Sum(padding).x : InnerSize().x) - Gaps();
    float wanted = 0;
    for (SceneObject* child : children) {
        if (auto* text = child->Get<Text>()) {
            wanted += text->PreferredSize(0).x;
        } else {
            room -= child->Size().x;
        }
    }
    // With room for 300 and 400 wanted, each text gets 0.75 of its width. With no room at all, the
    // texts keep their full widths.
    return room > 0 && wanted > room ? room / wanted : 1;
}

void LinearLayoutGroup::SizeChild(SceneObject& child, float textWidthShare) const {
    const bool isRow = axis == 0;
    Vec2 size = child.Size();
    if (stretchChildren) size[1 - axis] = InnerSize()[1 - axis];
    if (Text* text = sizesTexts ? child.Get<Text>() : nullptr) {
        if (isRow) size.x = text->PreferredSize(0).x * textWidthShare;
        // A narrowed text is measured at its new width, since wrapping may make it taller. A
        // stretched row keeps the height set above.
        if (!isRow || !stretchChildren) size.y = text->PreferredSize(isRow && textWidthShare == 1 ? 0 : size.x).y;
        if (!isRow && tallestText > 0) size.y = std::min(size.y, tallestText);
    }
    Resize(child, size);
}

void GridLayoutGroup::Arrange() {
    const int count = static_cast<int>(children.size());
    const int perRow = ColumnCount();
    // Rows are rounded up: 7 children at 3 per row make 3 rows.
    const Vec2 cells(std::min(count, perRow), (count + perRow - 1) / perRow);
    const Vec2 pitch = cellSize + spacing;
    // The last cell has no gap after it, and an empty grid would come out negative without the
    // limit.
    const Vec2 first = FitAround(glm::max(cells * pitch - spacing, 0.0f));
    for (int i = 0; i < count; ++i) {
        Resize(*children[i], cellSize);
        Place(i, first + Vec2(i % perRow, i / perRow) * pitch);
    }
}

int GridLayoutGroup::ColumnCount() const {
    if (columns > 0) return columns;
    const float pitch = cellSize.x + spacing.x;
    if (fitWidth || pitch <= 0) return std::max(1, static_cast<int>(children.size()));
    constexpr float rounding = 0.01f;
    // n cells need n pitches less one spacing. A width of 320 with cells of 100 and a spacing of
    // 10 gives 330 / 110 = 3, and the small extra keeps a float error from making it 2.
    return std::max(1, static_cast<int>((InnerSize().x + spacing.x + rounding) / pitch));
}
