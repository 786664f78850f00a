/*
 * Fills a layout group with clones of a template and fades those that leave a band along the
 * scroll axis. OnCreate takes the item size and paddings from the layout, and FadeItems derives
 * the band from them on each fixed step. The clones are tracked in `objectList`, whose entries may
 * read as absent once their object is destroyed, so loops over it check each one.
 */
#include "ui/widgets/ui_list_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "data/debug_mode.h"
#include "engine/controls/layout_group.h"
#include "engine/controls/scroll_rect.h"
#include "engine/controls/text.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/screen.h"
#include "ui/root/ui_manager.h"

namespace {

void Fade(SceneObject& item, float alpha) {
    // An unchanged alpha ends here, so the children are switched only when the alpha changes. At 0
    // they are deactivated, while the item itself stays active.
    if (std::exchange(item.GetOrAdd<CanvasGroup>().alpha, alpha) == alpha) return;
    for (SceneObject& child : item.Children()) child.SetActive(alpha > 0);
}

}  // namespace

void UIListView::OnCreate() {
    LayoutGroup* layout = Layout();
    if (layout == nullptr) return;
    if (detailView) {
        // The sample is cloned even when hidden, since its size is needed. It is not put in
        // `objectList`, so ClearList leaves it alone.
        SceneObject& sample = detailView.Clone(&layout->Object(), !hideDetailViewAtStart);
        itemSize = sample.Size();
    }
    // A grid dictates the size of its cells, so its cell size replaces the sample's.
    if (content) itemSize = content->cellSize;
    paddingLeft = layout->padding.left;
    paddingRight = layout->padding.right;
    paddingTop = layout->padding.top;
    paddingBottom = layout->padding.bottom;
}

void UIListView::OnEnable() {
    const auto& screen = UIManager::uiScreenRect();
    const bool isSidewaysGrid = scrollRect && scrollRect->horizontal && content;
    if (!Camera::Main() || !screen || !isSidewaysGrid || !autoFixCenter || itemPerScreen <= 0) return;
    // Centres a screenful of cells: on a width of 1080, four cells of 200 leave 280, so each side
    // gets 140. The margin is cut to a whole number.
    const float margin = std::trunc((screen->size.x - content->cellSize.x * static_cast<float>(itemPerScreen)) / 2);
    content->padding.left = margin;
    content->padding.right = margin;
}

LayoutGroup* UIListView::Layout() const {
    if (content) return content.Get();
    if (verticalContent) return verticalContent.Get();
    return horizontalContent.Get();
}

SceneObject* UIListView::GetDetailView(const std::function<bool()>& isValidItem) {
    // Checked before cloning, so a refused item leaves neither an object nor an entry.
    if (isValidItem && !isValidItem()) return nullptr;
    SceneObject& view = detailView.Clone(Layout() ? &Layout()->Object() : nullptr);
    objectList.emplace_back(view);
    return &view;
}

void UIListView::ClearList() {
    // The list is emptied before the first Destroy, so nothing that runs meanwhile sees the old
    // entries.
    for (const Ref<SceneObject>& item : std::exchange(objectList, {})) {
        if (item) item->Destroy();
    }
}

void UIListView::Remove(SceneObject* ojb) {
    // An object that is not in this list is ignored.
    if (ojb && std::ranges::count(objectList, ojb, &Ref<SceneObject>::Get) > 0) ojb->Destroy();
}

void UIListView::FillTitle(const std::string& size, const std::string& heading, const std::string& subtitle) {
    title->text = fmt::format(fmt::runtime(titleFormat), size, heading, subtitle);
}

void UIListView::ScrollTo(ScrollPosision position) {
    // Vertical positions count from the bottom, so 1 is the top. Center moves the vertical axis
    // only.
    switch (position) {
        case ScrollPosision::Left: return scrollRect->SetHorizontalNormalizedPosition(0);
        case ScrollPosision::Right: return scrollRect->SetHorizontalNormalizedPosition(1);
        case ScrollPosision::Center: return scrollRect->SetVerticalNormalizedPosition(0.5f);
        case ScrollPosision::Top: return scrollRect->SetVerticalNormalizedPosition(1);
        case ScrollPosision::Bottom: return scrollRect->SetVerticalNormalizedPosition(0);
    }
}

void UIListView::OnFixedStep() {
    if (!autoFade || objectList.empty()) return;
    // A failure ends this step's pass and is logged; the next step tries again.
    try {
        FadeItems();
    } catch (const std::exception& failure) {
        DebugMode::Log(std::string("FadeItem: ") + failure.what() + "\n");
    }
}

void UIListView::FadeItems() {
    const int axis = scrollRect->horizontal ? 0 : 1;
    const float pixelsPerUnit = Screen::PixelsPerUnit();
    const float length = itemSize[axis];
    // Positions grow rightwards and upwards, so the padding at the low end is the left or the
    // bottom one.
    const float leading = axis == 0 ? paddingLeft : paddingBottom;
    const float trailing = axis == 0 ? paddingRight : paddingTop;
    // With a distance of 50, 2 pixels per unit, a length of 200 and a padding of 10, this is 50 +
    // 2 * 110 = 270.
    posMin = distanceToFadeMin + pixelsPerUnit * (length / 2 + leading);
    posMax = pixelsPerUnit * (posMin + trailing + length * static_cast<float>(itemPerScreen)) - distanceToFadeMax;

    for (const Ref<SceneObject>& item : objectList) {
        if (!item) continue;
        // Adding half the canvas moves the origin from its centre to its low edge before the
        // conversion to pixels.
        const float pixel = (item->Position()[axis] + Screen::CanvasSize()[axis] / 2) * pixelsPerUnit;
        const float beyond = pixel < posMin ? posMin - pixel : pixel - posMax;
        // `beyond` is positive only outside the band. With a length of 200, 50 beyond gives an
        // alpha of 0.75, and 200 or more gives 0.
        Fade(*item, beyond > 0 ? Clamp01(1 - beyond / length) : 1);
    }
}
