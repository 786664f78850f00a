/*
 * Assembles the song screen from the outside in: a fading panel, a view component that holds the
 * rank and status pictures, and a scrolling list of cards that snaps into place. The list reports
 * a change of card through an event, and the screen answers by looking up its current stage.
 */
#include "scenes/menus/song_list.h"

#include "flow/song_list/stage_list_view.h"
#include "scenes/kit/panels.h"
#include "scenes/menus/song_card.h"
#include "ui/lists/ui_scroll_snap_vertical.h"

namespace {

// Cards have faded away this far from the screen's top and bottom.
constexpr float fadeMargin = 50;

UIScrollSnapVertical& BuildSnappingList(SceneObject& screen) {
    SceneObject& view = Box(screen, "Songs");
    // The pivot is the middle of the top edge, so the column extends downwards from its place as
    // it gets longer.
    const Place hangingFromTheCentre{.pivot = {0.5f, 1}};
    view.Add<ScrollRect>().content = Column(view, "Content", {.place = hangingFromTheCentre});

    auto& list = view.Add<UIScrollSnapVertical>();
    list.item = Template("SongCard", BuildSongCard);
    list.centerTransform = Box(view, "Centre", Sized(0));
    list.topTransform = Box(view, "Top", Top(fadeMargin, {0, 0}));
    list.bottomTransform = Box(view, "Bottom", Bottom(fadeMargin, {0, 0}));
    list.minScale = 0.85f;
    list.scaleExtra = 1.12f;
    list.alphaExtra = 1.75f;
    list.scaleRotate = 0;
    list.timeToTransition = 0.0016f;
    return list;
}

}  // namespace

UIAnimation& BuildSongList(SceneObject& ui) {
    UIAnimation& panel = FadingPanel(ui, "SongList", PanelRole::Navigation);
    auto& screen = panel.Object().Add<StageListView>();
    screen.rankStage = SpritesByStars("ui/rank_");
    screen.statusStage = {Sprite::Load("ui/disc_closed"), Sprite::Load("ui/disc_open")};
    screen.uiListView = BuildSnappingList(panel.Object());
    // The index is ignored, as the screen finds the stage itself. The list must already be
    // assigned here, since its event is reached through the screen.
    screen.uiListView->onChangedEvent.Subscribe(screen, [&screen](int) { screen.GetCurrentStage(); });
    return panel;
}
