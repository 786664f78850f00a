/*
 * Assembles the scene once, and leaves its parts in GameUIManager, through which the screens reach
 * one another. Services, canvas and manager come first, then the screens. The order of the
 * builders matters twice: a later screen lies in front of an earlier one, and some builders use
 * what earlier ones left in the manager or the services. Event handlers and per-frame checks look
 * their panels up when they run, so these may refer to screens that are built later.
 */
#include "scenes/main_scene.h"

#include "engine/render/canvas.h"
#include "flow/game_ui_manager.h"
#include "flow/popups/popup_game_over.h"
#include "flow/popups/popup_mes_box.h"
#include "flow/progress/life_countdown_helper.h"
#include "gameplay/feedback/bg_color_helper.h"
#include "scenes/editor/editor_screen.h"
#include "scenes/game_services.h"
#include "scenes/gift/gift_scene.h"
#include "scenes/kit/panels.h"
#include "scenes/menus/loading_card.h"
#include "scenes/menus/menu_bars.h"
#include "scenes/menus/play_controls.h"
#include "scenes/menus/song_list.h"
#include "scenes/menus/splash.h"
#include "scenes/play/play_scene.h"
#include "scenes/popups/game_over.h"
#include "scenes/popups/message_box.h"
#include "scenes/popups/toast.h"
#include "scenes/selection/selection_screens.h"
#include "scenes/settings/diagnostics.h"
#include "scenes/settings/settings_screen.h"
#include "ui/root/ui_manager.h"

namespace {

// The back key closes the first registered popup that is up, so they are registered from front to back.
class PopupOrder : public Component {
    // Waits for the start, because the component is added before any screen exists. It looks at
    // direct children only, so a popup nested deeper would not be registered; children without an
    // animation, such as curtains, are passed over.
    void OnStart() override {
        for (auto child = Object().Children().rbegin(); child != Object().Children().rend(); ++child) {
            auto* panel = child->Get<UIAnimation>();
            if (panel && panel->navigation == PanelRole::Popup) UIManager::listPopup().Add(*panel);
        }
    }
};

SceneObject& BuildUiRoot() {
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.Add<Canvas>().FitToScreen();
    SceneObject& ui = Box(canvas, "UI");
    auto& root = ui.Add<UIManager>();
    root.defaultSoundName = "sfx_click";
    OnAnyClick().Subscribe(root, [](Selectable&) { UIManager::SoundEfx(""); });
    ui.Add<PopupOrder>();
    return ui;
}

// From the moment that the result covers the road until the road has been put back or taken away.
bool IsBetweenRuns(const GameUIManager& manager) {
    // The result is built after the curtain that asks this, so the question may only be put once
    // the scene is complete.
    const SceneObject& result = *manager.popupGameOver->resultGroup;
    // While the result is still fading in, the road shows through it and must stay; only at full
    // alpha may the curtain close.
    if (result.IsActiveInScene() && result.Get<CanvasGroup>()->alpha == 1) return true;
    // Covers the way out of a run: the road is already switched off, but the play screen has not
    // finished hiding and would show a gap.
    return !manager.gameContent->IsActive() && manager.gamePlayCanvas->state != UIAnimation::State::IsHide;
}

PlayerController& BuildPlayScreen(SceneObject& ui, GameUIManager& manager) {
    manager.gamePlayCanvas = FadingPanel(ui, "PlayScreen", PanelRole::Navigation);
    const PlayScene play = BuildPlayScene(manager.gamePlayCanvas->Object());
    manager.gameContent = play.gameContent;
    manager.touchPanel = play.touchPanel;
    // The road and its touch panel stay off until a run needs them, whatever the state of the
    // panel around them.
    play.gameContent.SetActive(false);
    play.touchPanel.SetActive(false);
    BuildPlayControls(ui, manager, play.player);
    // Built after the controls, so that it covers them too. The zero closes it at once, because a
    // gradual curtain would let the change of road be seen.
    Curtain(ui, "PlayCurtain", 0, [&manager] { return IsBetweenRuns(manager); });
    return play.player;
}

// Needs the bottom menu to be in the manager already, for its dots and for its onStart event.
void BuildSelectionScreens(SceneObject& ui, GameUIManager& manager, const BottomMenu& menu) {
    manager.popupCharacter = BuildAvatarScreen(ui);
    manager.popupCharacter->notice = menu.avatarNotice;
    manager.popupMap = BuildThemeScreen(ui);
    manager.popupMap->notice = menu.themeNotice;
    // A run may have earned an avatar or a theme.
    manager.menuBottom->onStart.Subscribe([&manager] {
        CharacterListView::CheckNewUnlock(0);
        manager.popupMap->FillData();
    });
}

void KeepMenusWithTheList(GameUIManager& manager) {
    manager.stagesCanvas->onStart.Subscribe([&manager] {
        manager.menuTop->Show();
        manager.menuBottom->Show();
        BGColorHelper::ResetColor(Theme::showSeconds);
    });
    // Holds only a reference to the manager, so that both subscriptions below can keep a copy.
    const auto hideMenus = [&manager] {
        // Both events end here, in either order, and the list decides. When the result closes for
        // another run, the list is hidden and the borrowed menu leaves; when it closes on the way
        // back to the list, the menus stay.
        if (manager.stagesCanvas->state != UIAnimation::State::IsHide) return;
        manager.menuTop->Hide();
        manager.menuBottom->Hide();
    };
    manager.stagesCanvas->onHideCompleted.Subscribe(hideMenus);
    // The result borrows the top menu.
    manager.popupGameOver->Object().Get<UIAnimation>()->onHideCompleted.Subscribe(hideMenus);
}

}  // namespace

void BuildMainScene() {
    const GameServices services = AddGameServices();
    SceneObject& ui = BuildUiRoot();
    auto& manager = SceneObject::Create("GameUIManager").Add<GameUIManager>();
    manager.audioClipDefault = AudioClip::FromResource("music/menu");

    // The road belongs behind every other screen, so it is built first.
    PlayerController& player = BuildPlayScreen(ui, manager);
    manager.stagesCanvas = BuildSongList(ui);
    const BottomMenu bottomMenu = BuildBottomMenu(ui, manager);
    manager.popupGameOver = BuildGameOver(ui, services.game);
    // After the result, so that the menu lies over it when the result borrows it.
    BuildTopMenu(ui, manager, services.lives);
    BuildSelectionScreens(ui, manager, bottomMenu);
    BuildTrackEditor(ui, services.midiCreator);
    manager.loadStageCanvas = BuildLoadingCard(ui);
    BuildSettings(ui, manager, services);
    BuildDiagnostics(ui, manager, services, player);
    // Uses the gift slot of the bottom menu and the label that BuildTopMenu stored in the lives
    // helper, so both bars must exist.
    BuildGift(bottomMenu.giftSlot, ui, services.lives.lifeText->Object());
    manager.popupMesBox = BuildMessageBox(ui);
    manager.splashCanvas = BuildSplashPanel(ui);
    // The last child, and so in front of everything, even the splash.
    BuildToast(ui);

    // Subscribes to the song list and the result at once, so both must be in the manager by now.
    KeepMenusWithTheList(manager);
}
