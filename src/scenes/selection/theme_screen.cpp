// The theme screen: a large picture of the selected theme, a row of cards, and the button that plays.
#include "scenes/kit/behaviours.h"
#include "scenes/play/map_themes.h"
#include "scenes/selection/selection_parts.h"
#include "scenes/selection/selection_screens.h"

namespace {

constexpr Vec2 cardSize{88, 150};
constexpr Vec2 thumbnailSize{75, 100};
constexpr Vec2 previewSize{345, 460};
constexpr Vec2 buttonSize{400, 72};

// The picture leaves 4 units above it, as its middle lies at 460 / 2 + 4 = 234 from the top. It
// ends at 464 of the showcase's 542, and the name takes its place in the 78 below.
SceneObject& Preview(SceneObject& showcase, const MapTheme& theme) {
    SceneObject& preview = Box(showcase, "Preview " + theme.id);
    Illustration(preview, "Picture", Top(previewSize.y / 2 + 4, previewSize), Sprite::Load(theme.picture));
    // The name comes from the localized texts, so each theme id needs an entry such as "Theme_"
    // plus the id.
    LocalizedLabel(preview, "Theme_" + theme.id, Bottom(38, {Theme::contentWidth, 44}), Theme::title);
    Appear(preview, 0.96f);
    return preview;
}

MapView& ThemeCard(MapListView& list, SceneObject& grid, SceneObject& showcase, const MapTheme& theme) {
    Toggle& toggle = CardToggle(grid, "Theme " + theme.id);
    SceneObject& card = toggle.Object();
    auto& view = card.Add<MapView>();
    view.data = {.id = theme.id, .valueToUnlock = theme.starsToUnlock};
    view.mapToggle = toggle;
    // Changing the theme turns one toggle off and another on. Both views hear of it, but the list
    // is told only by the one turned on, and so once for each change.
    toggle.onValueChanged.Subscribe(view, [&list, &view](bool isOn) {
        view.OnSelect();
        if (isOn) list.Seclect();
    });

    SceneObject& holder = Box(card, "Holder", Center({0, 10}, thumbnailSize));
    // Picture, outline and lock are all inside the holder and swell together; the price stays
    // still.
    view.amin = HopOnTrigger(holder, "Highlighted", 0.04f);
    view.mainImage = Illustration(holder, "Picture", Fill(), Sprite::Load(theme.picture));
    Image& outline = WithAccent(Shape(view.mainImage->Object(), "Selection", Fill(-3), Theme::ink, 10));
    outline.borderWidth = 3;
    toggle.checkmark = outline.Object();
    // All previews lie in the same place in the showcase. The group keeps one toggle on, so one
    // preview is seen at a time.
    ShowWhile(Preview(showcase, theme), [&toggle] { return toggle.IsOn(); });

    view.infoGroup = Glyph(holder, Icon::Lock, Fill(), 30).Object();
    view.description = WithStarIcon(Label(card, "Price", Bottom(6, {cardSize.x, 22}), Theme::caption.In(Theme::amber)));
    return view;
}

}  // namespace

MapListView& BuildThemeScreen(SceneObject& layer) {
    const std::vector<MapTheme> themes = MapThemes();
    // As many columns as themes puts all the cards in a single row. Four themes would make it 4 ×
    // 88 + 3 × 12 = 388 wide.
    const SelectionScreen screen = BuildSelectionScreen(layer, "Theme", static_cast<int>(themes.size()), cardSize);
    auto& list = screen.panel.Object().Add<MapListView>();
    list.anim = screen.panel;
    screen.back.onClick.Subscribe(list, [&list] { list.Hide(); });

    const auto play = [&list] { list.Play(); };
    Button& button = PillButton(screen.footer, "ThemePlayButton", Center({0, 4}, buttonSize), "", play);
    // Nothing may be selected yet, so the selection is tested before its data is read. A locked
    // theme leaves the button without its accent.
    AccentWhile(button, [&list] { return list.Selected() && list.Selected()->data.isUnlocked; });
    // The caption of the play button doubles as the price. It starts empty, and the list writes to
    // it through `cost`.
    list.cost = WithStarIcon(CaptionOf(button));

    // Goes into the column that holds the grid, so that it scrolls with the cards. The grid is
    // already there, so the showcase has to be moved to index 0 to stand above it.
    SceneObject& showcase = Box(*screen.grid.Parent(), "Showcase", Sized(Theme::contentWidth, previewSize.y + 82));
    showcase.SetSiblingIndex(0);
    // The showcase must exist by now, because each card adds its preview to it.
    for (const MapTheme& theme : themes) list.mapViewList.emplace_back(ThemeCard(list, screen.grid, showcase, theme));
    return list;
}
