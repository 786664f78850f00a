/*
 * Builds the frame of a selection screen, with a title bar, the star total, a scrolling grid and a
 * footer, and gives helpers for the cards in it. The grid carries the ToggleGroup that CardToggle
 * looks up, so cards have to be made on the grid that BuildSelectionScreen returns. The returned
 * struct holds references only, and the scene keeps the objects themselves.
 */
#include "scenes/selection/selection_parts.h"

#include <cmath>
#include <numbers>

#include "base/number_format.h"
#include "base/text.h"
#include "data/game_state.h"
#include "scenes/kit/behaviours.h"

namespace {

constexpr float footerHeight = 140;
constexpr float cardGap = 12;

void StarTotal(UIAnimation& panel) {
    SceneObject& bar = Box(panel.Object(), "Stars", TopBar(Theme::topBarHeight));
    StarShape(bar, "Star", Right(Theme::margin, Vec2(28)));
    Text& total = Label(bar, "StarTotal", Right(Theme::margin + 36, {56, 36}), Theme::heading.Right());
    // Counts the stars when the panel starts and not on each frame, so the total stays as it is
    // until the next start.
    panel.onStart.Subscribe(total, [&total] { total.text = ToText(GameState::TotalStars()); });
}

}  // namespace

SelectionScreen BuildSelectionScreen(SceneObject& layer, const std::string& subject, int columns, Vec2 cellSize) {
    UIAnimation& panel = ScreenPanel(layer, subject + "Screen");
    SceneObject& screen = panel.Object();
    Button& back = TitleBar(screen, subject + "s", subject + "BackButton");
    StarTotal(panel);

    // Leaves the bars free, so that the cards scroll between the title and the footer and never
    // under them.
    const Place between = Fill({.top = Theme::topBarHeight, .bottom = footerHeight});
    SceneObject& column = ScrollColumn(screen, subject + "List", between, 0, {.top = 8, .bottom = 8});
    SceneObject& grid = Box(column, "Cards", Sized(0));
    grid.Add<ToggleGroup>();
    auto& layout = grid.Add<GridLayoutGroup>();
    layout.columns = columns;
    layout.cellSize = cellSize;
    layout.spacing = Vec2(cardGap);
    // The grid takes its size from its cards, which tells the column around it how far it can
    // scroll.
    layout.fitWidth = layout.fitHeight = true;

    return {panel, back, grid, Box(screen, "Footer", BottomBar(footerHeight))};
}

Toggle& CardToggle(SceneObject& grid, std::string name) {
    auto& toggle = Box(grid, std::move(name), Sized(0)).Add<Toggle>();
    toggle.SetGroup(grid.Get<ToggleGroup>());
    return toggle;
}

Animator& HopOnTrigger(SceneObject& object, std::string trigger, float swell) {
    constexpr float seconds = 0.3f;
    const auto hop = [&object, swell](float time) {
        // Half a sine wave: with a swell of 0.08 the scale goes from 1 to 1.08 at 0.15 seconds and
        // back to 1 at 0.3. The "Normal" clip then holds it at exactly 1.
        object.SetLocalScale(1 + swell * std::sin(std::numbers::pi_v<float> * time / seconds));
    };
    return object.Add<Animator>()
        .AddClip({.name = "Normal", .pose = [&object](float) { object.SetLocalScale(1); }})
        .AddClip({.name = std::move(trigger), .length = seconds, .next = "Normal", .pose = hop});
}

Text& WithStarIcon(Text& label) {
    // Runs each frame because other code may write a new price at any time. "20*" becomes "20 "
    // and the star; after that there is no asterisk left, so the text isn't changed again.
    EveryFrame(label.Object(), [&text = label.text] {
        if (Contains(text, "*")) text = Replace(text, "*", std::string(" ") + Icon::Star);
    });
    return label;
}
