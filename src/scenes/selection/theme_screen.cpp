// The theme screen: a picture of each theme over the button that plays.
#include "scenes/play/map_themes.h"
#include "scenes/selection/selection_parts.h"
#include "scenes/selection/selection_screens.h"

namespace {

constexpr Vec2 cardSize{236, 336};
constexpr Vec2 pictureSize{186, 248};
constexpr Vec2 buttonSize{400, 72};

MapView& ThemeCard(MapListView& list, SceneObject& grid, const MapTheme& theme) {
    Toggle& toggle = CardToggle(grid, "Theme " + theme.id);
    SceneObject& card = toggle.Object();
    auto& view = card.Add<MapView>();
    view.data = {.id = theme.id, .valueToUnlock = theme.starsToUnlock};
    view.mapToggle = toggle;
    toggle.onValueChanged.Subscribe(view, [&list, &view](bool isOn) {
        view.OnSelect();
        if (isOn) list.Seclect();
    });

    SceneObject& holder = Box(card, "Holder", Sized(pictureSize.x, pictureSize.y));
    view.amin = HopOnTrigger(holder, "Highlighted", 0.02f);
    view.mainImage = Illustration(holder, "Picture", Fill(), Sprite::Load(theme.picture));
    Image& outline = WithAccent(Shape(view.mainImage->Object(), "Selection", Fill(-5), Theme::ink, 22));
    outline.borderWidth = 3.5f;
    toggle.checkmark = outline.Object();

    SceneObject& lock = Box(holder, "Lock");
    Glyph(lock, Icon::Lock, Center({0, 20}, Vec2(52)), 44);
    view.description = WithStarIcon(Label(lock, "Price", Center({0, -28}, {160, 32}), Theme::action.In(Theme::amber)));
    view.infoGroup = lock;
    return view;
}

}  // namespace

MapListView& BuildThemeScreen(SceneObject& layer) {
    const SelectionScreen screen = BuildSelectionScreen(layer, "Theme", 2, cardSize);
    auto& list = screen.panel.Object().Add<MapListView>();
    list.anim = screen.panel;
    screen.back.onClick.Subscribe(list, [&list] { list.Hide(); });

    Button& play = PillButton(
        screen.footer, "ThemePlayButton", Center({0, 4}, buttonSize), "", [&list] { list.Play(); }, Emphasis::Quiet);
    list.cost = WithStarIcon(CaptionOf(play));

    for (const MapTheme& theme : MapThemes()) list.mapViewList.emplace_back(ThemeCard(list, screen.grid, theme));
    return list;
}
