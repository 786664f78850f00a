/*
 * Fills a scrolling list from a row template, scrolls it to both ends and checks how far its rows
 * are faded or switched off.
 */
#include "ui/widgets/ui_list_view.h"

#include <gtest/gtest.h>

#include "engine/controls/layout_group.h"
#include "engine/controls/scroll_rect.h"
#include "engine/render/canvas.h"
#include "support/headless_host.h"

namespace {

UIListView& BuildList() {
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.Add<Canvas>();
    auto& list = canvas.Add<UIListView>();
    list.verticalContent = canvas.AddChild("Content").Add<VerticalLayoutGroup>();
    list.verticalContent->fitHeight = true;
    list.scrollRect = canvas.Add<ScrollRect>();
    list.scrollRect->content = list.verticalContent->Object();
    // The row needs a child, because the test reads the first child to see whether a row far from
    // the view is switched off.
    list.detailView = Template("Row", [](SceneObject& row) {
        row.SetSize({400, 100});
        row.AddChild("Face");
    });
    return list;
}

TEST(UIListView, FadesItsRowsTowardsTheEndsAsItScrolls) {
    HeadlessHost host;
    Ref<UIListView> list;
    host.Launch([&] { list = BuildList(); });
    // A row whose callback returns false is not kept, so 21 calls with `i` = 3 refused give 20
    // rows.
    for (int i = 0; i < 21; ++i) list->GetDetailView([i] { return i != 3; });
    ASSERT_EQ(list->objectList.size(), 20u);
    list->Remove(list->objectList[0].Get());

    list->ScrollVerticalToBottom();
    host.Run(0.1);
    SceneObject& last = *list->objectList.back();
    EXPECT_NEAR(last.Get<CanvasGroup>()->alpha, 0.5, 1e-3);
    EXPECT_EQ(list->objectList[17]->Get<CanvasGroup>()->alpha, 1);

    list->ScrollVerticalToTop();
    host.Run(0.1);
    // The row object stays in the list; only its content is off.
    EXPECT_FALSE(last.Child(0).IsActive());

    list->ClearList();
    EXPECT_FALSE(host.IsVisible("Row"));
}

}  // namespace
