/*
 * Puts the controls of a run in two places. The view shown before the start belongs to the play
 * panel and watches the player's state to show and hide itself. The pause button and the paused
 * view belong to a panel of their own, and are left with the manager as the two groups between
 * which a pause switches.
 */
#include "scenes/menus/play_controls.h"

#include "flow/game_ui_manager.h"
#include "gameplay/player/player_controller.h"
#include "scenes/kit/behaviours.h"
#include "scenes/kit/panels.h"
#include "ui/localization/ui_text_localized.h"

namespace {

// On a dark disc, because the pale road may pass beneath it.
SceneObject& CornerButton(SceneObject& parent, std::string name, const char* icon, Action onClick) {
    // Centred at 44, the button starts at 44 - 30 = 14, where the bars have their first button,
    // and it is level with the middle of a top bar.
    const Place corner = TopLeft({44, Theme::topBarHeight / 2}, Vec2(Theme::touchSize));
    SceneObject& button = TapArea(parent, std::move(name), corner, std::move(onClick)).Object();
    // The disc is 54 wide, while the whole 60 can be tapped.
    Glyph(Disc(button, "Background", Fill(3), Theme::shade).Object(), icon, Fill(), 30);
    return button;
}

void BuildReadyView(SceneObject& screen, GameUIManager& manager, const PlayerController& player) {
    SceneObject& view = Box(screen, "ReadyView");
    Appear(view);
    // Checked continually, so the view needs no call when the run starts: as soon as isStart is
    // set, the hint and the way out leave.
    ShowWhile(view,
              [&manager, &player] { return manager.touchPanel->IsActive() && player.isCanTouch && !player.isStart; });
    CornerButton(view, "LeaveButton", Icon::Back, [&manager] { manager.BackFromGamePlay(); });

    SceneObject& hint =
        Row(view, "StartHint", {.place = Bottom(120, {0, 56}), .spacing = 10, .padding = {22, 26}, .sizesTexts = true});
    // The row is as wide as its words, and a long translation must not run past the margins.
    hint.Get<LinearLayoutGroup>()->maxWidth = Theme::contentWidth;
    // Floats behind the row and takes its size, so it must be built before the icon and the words.
    Floating(Disc(hint, "Pill", Fill(), Theme::veil).Object());
    Glyph(hint, Icon::Tap, Sized(0), 26, Theme::amber);
    LocalizedLabel(hint, "TapToStart", Sized(0), Theme::action);
}

SceneObject& BuildPausedView(SceneObject& menu, GameUIManager& manager) {
    // Clear of the avatar and of the road just ahead of it.
    constexpr float resumeHeight = 140;
    SceneObject& view = Box(menu, "PausedView");
    view.SetActive(false);
    Appear(view);
    // Beneath the view's buttons, but over the road, which gets no taps during a pause.
    Scrim(view, Theme::gauze);
    manager.textResume = LocalizedLabel(view, "Paused", Top(190, {Theme::contentWidth, 60}), Theme::display);
    // Counts on LocalizedLabel having put this component on the label's own object.
    manager.textResume->Object().Get<UITextLocalized>()->toUpper = true;
    // Shares the button's centre and reaches (320 - 148) / 2 = 86 units beyond its rim.
    Glow(view, Center({0, resumeHeight}, Vec2(320)), Theme::coral.WithAlpha(0.4f));
    RoundButton(
        view, "ResumeButton", Center({0, resumeHeight}, Vec2(148)), Icon::Play, [&manager] { manager.GameResume(); },
        Emphasis::Accent);
    PillButton(view, "LeavePausedButton", Bottom(110, {280, Theme::buttonHeight}), "BackToSongs",
               [&manager] { manager.BackFromGamePlay(); });
    return view;
}

}  // namespace

void BuildPlayControls(SceneObject& ui, GameUIManager& manager, const PlayerController& player) {
    // Inside the play panel, so that it fades with the road.
    BuildReadyView(manager.gamePlayCanvas->Object(), manager, player);

    manager.menuInGame = FadingPanel(ui, "InGameMenu", PanelRole::Menu);
    SceneObject& menu = manager.menuInGame->Object();
    // Once the run has ended, a pause would only bring out the top menu, and with it a way to miss the result.
    manager.pauseGroup = CornerButton(menu, "PauseButton", Icon::Pause, [&manager, &player] {
        if (player.isStart) manager.GamePause();
    });
    // Built after the pause button, so that its scrim covers that button during a pause.
    manager.resumeGroup = BuildPausedView(menu, manager);
}
