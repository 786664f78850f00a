/*
 * Builds the bars that slide in from the top and the bottom edge, and stores both in the manager.
 * Their buttons look up the popups in the manager when tapped, so the bars can be built before
 * those popups. What others must write to is handed on: the count of lives through the helper, the
 * notice dots and the gift slot through BottomMenu.
 */
#include "scenes/menus/menu_bars.h"

#include "flow/game_ui_manager.h"
#include "flow/progress/life_countdown_helper.h"
#include "flow/selection/character_list_view.h"
#include "flow/selection/map_list_view.h"
#include "scenes/kit/panels.h"

namespace {

using Edge = UIAnimation::MovePosition;

constexpr Vec2 tabSize{150, Theme::bottomBarHeight};
// Leaves 10 units between tabs. Three of them span 2 * 160 + 150 = 470, which fits the content
// width of 476.
constexpr float tabPitch = 160;

Place TabIcon(float size) {
    // Raised to clear the caption: an icon of 52 reaches down to 12 - 26 = -14, and the caption's
    // top is at -28 + 11 = -17.
    return Center({0, 12}, Vec2(size));
}

SceneObject& Tab(SceneObject& bar, std::string name, float x, const std::string& key, Action onClick) {
    SceneObject& tab = TapArea(bar, std::move(name), Center({x, 0}, tabSize), std::move(onClick)).Object();
    LocalizedLabel(tab, key, Center({0, -28}, {tabSize.x, 22}), Theme::caption);
    return tab;
}

SceneObject& NoticeDot(SceneObject& tab) {
    SceneObject& dot = Disc(tab, "Notice", Center({26, 30}, Vec2(12)), Theme::amber).Object();
    // Off until the screen that the tab opens has something new to point to.
    dot.SetActive(false);
    return dot;
}

}  // namespace

void BuildTopMenu(SceneObject& ui, GameUIManager& manager, LifeCountdownHelper& lives) {
    manager.menuTop = SlidingPanel(ui, "TopMenu", PanelRole::Menu, TopBar(Theme::topBarHeight), Edge::TopScreenEdge);
    // Overrides the default that SlidingPanel has set, so it must follow that call. The bottom bar
    // uses the same time, because the two are shown together.
    manager.menuTop->timeAnimationIn = 0.35f;
    SceneObject& bar = manager.menuTop->Object();
    constexpr Vec2 size(Theme::touchSize);
    const auto openSettings = [&manager] { manager.popupSettings->Show(); };
    const auto addSong = [&manager] { manager.EditStage(true); };
    RoundButton(bar, "SettingsButton", Left(14, size), Icon::Settings, openSettings, Emphasis::Bare);
    RoundButton(bar, "AddSongButton", Left(14 + size.x, size), Icon::Add, addSong, Emphasis::Bare);

    // The heart takes the space from 28 to 72 units off the right edge, so the count ends 6 units
    // before it. Aligned to the right, it stays beside the heart however many digits it has.
    lives.lifeText = Label(bar, "Lives", Right(78, {120, 32}), Theme::action.Right());
    Glyph(bar, Icon::Heart, Right(28, Vec2(44)), 30, Theme::coral);
}

BottomMenu BuildBottomMenu(SceneObject& ui, GameUIManager& manager) {
    manager.menuBottom =
        SlidingPanel(ui, "BottomMenu", PanelRole::Menu, BottomBar(Theme::bottomBarHeight), Edge::BottomScreenEdge);
    manager.menuBottom->timeAnimationIn = 0.35f;
    SceneObject& bar = manager.menuBottom->Object();
    // Built before the tabs to lie behind them. It also stops taps that fall between them from
    // reaching the list.
    Scrim(bar, Theme::bar);

    SceneObject& avatars =
        Tab(bar, "AvatarsButton", -tabPitch, "Avatars", [&manager] { manager.popupCharacter->Show(); });
    Illustration(avatars, "Kite", TabIcon(52), Sprite::Load("avatars/kite"));
    SceneObject& themes = Tab(bar, "ThemesButton", 0, "Themes", [&manager] { manager.popupMap->Show(); });
    Glyph(themes, Icon::Palette, TabIcon(48), 36);
    // The dots are added after the icons, and so lie over them.
    return {NoticeDot(avatars), NoticeDot(themes), Box(bar, "GiftSlot", Center({tabPitch, 0}, tabSize))};
}
