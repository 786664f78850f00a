/*
 * Builds the developers' tools: a list screen of switches and buttons, a button in the settings
 * popup that opens it, and a log panel laid over the game. BuildDiagnostics makes the screen,
 * fills it section by section and then adds the log, which reads the state of that screen to
 * decide how opaque it is. Widgets are handed to the debug, game and advert managers through their
 * fields, and taps reach those managers through small lambdas. The settings come first because
 * their popup and the diagnostic switch are dereferenced here.
 */
#include "scenes/settings/diagnostics.h"

#include "data/debug_mode.h"
#include "engine/render/canvas.h"
#include "flow/game_ui_manager.h"
#include "gameplay/player/player_controller.h"
#include "scenes/game_services.h"
#include "scenes/kit/behaviours.h"
#include "scenes/settings/setting_rows.h"
#include "services/ads/ads_manager.h"
#include "songs/midi_creator.h"

namespace {

constexpr float logHeight = 280;

RowTitle Plain(const char* icon, std::string caption) {
    return {icon, std::move(caption), false};
}

// The actions take the toggle itself rather than its new value, so the bool of the event is
// dropped. The toggle is captured by reference, which holds because its own event keeps the
// handler.
void OnChange(Toggle& toggle, std::function<void(const Toggle&)> action) {
    toggle.onValueChanged.Subscribe([&toggle, action = std::move(action)](bool) { action(toggle); });
}

// Over the foot of every screen. It scrolls on the diagnostic screen, and elsewhere lets the pointer through.
void BuildLog(SceneObject& ui, const UIAnimation& screen, DebugMode& debug) {
    SceneObject& holder = Box(ui, "LogOverlay", BottomBar(logHeight));
    debug.debugGroup.emplace_back(holder);
    // The capture adds the CanvasGroup once, when the handler is made; the body then just updates
    // it. The panel's state is polled, so nothing has to tell the log that the screen has opened
    // or closed.
    EveryFrame(holder, [&screen, &group = holder.Add<CanvasGroup>()] {
        group.blocksPointer = screen.state == UIAnimation::State::IsShow;
        group.alpha = group.blocksPointer ? 1 : 0.8f;
    });
    debug.textLogPanel = Box(holder, "LogPanel");
    // The backdrop itself is opaque, so the alpha of the group above is what lets the game show
    // through.
    Scrim(*debug.textLogPanel, Theme::scrim.WithAlpha(1));
    SceneObject& lines = ScrollColumn(*debug.textLogPanel, "Lines", Fill(), 0, Padding::All(Theme::gap));
    // The label below is created with Sized(0), so its size has to come from the column's layout.
    lines.Get<LinearLayoutGroup>()->sizesTexts = true;
    lines.Get<LinearLayoutGroup>()->stretchChildren = true;
    debug.textLog = Label(lines, "Log", Sized(0), Theme::detail.At(13).Left().Wrapped());
    // Logged text may hold characters that look like markup, and they have to appear as written.
    debug.textLog->style.richText = false;
}

void BuildLogSection(SceneObject& list, DebugMode& debug) {
    SceneObject& section = Section(list, "LogTools");
    OnChange(SwitchRow(section, "LogSwitch", Plain(Icon::List, "Show the log")),
             [&debug](const Toggle& toggle) { debug.ToggleShow(&toggle); });
    ActionRow(section, "SendLogButton", Plain(Icon::Mail, "Send the log"), [&debug] { debug.SendLog(); });
}

void BuildPlaySection(SceneObject& list, GameUIManager& manager, PlayerController& player) {
    SceneObject& section = Section(list, "PlayTools");
    // The switch takes the player's present setting before the handler is subscribed, so building
    // the row doesn't call CheckAutoPlay.
    OnChange(SwitchRow(section, "AutoPlaySwitch", Plain(Icon::Play, "Auto play"), player.isAutoPlay),
             [&player](const Toggle& toggle) { player.CheckAutoPlay(toggle); });
    OnChange(SwitchRow(section, "PraiseSwitch", Plain(Icon::ThumbUp, "Praise"), player.isShowToastPerfect),
             [&player](const Toggle& toggle) { player.ToggleOnToastPerfect(toggle); });
    OnChange(SwitchRow(section, "LockSongsSwitch", Plain(Icon::Lock, "Songs are locked"), true),
             GameUIManager::UnlockAllTracks);
    // The row has no action of its own. The manager gets the button and its value label, and the
    // button has to be stored first because the next line dereferences it.
    manager.buttonAB = ActionRow(section, "TestGroupButton", Plain(Icon::Flag, "Test group"), {});
    manager.buttonABContent = ValueOf(*manager.buttonAB);
}

void BuildContentSection(SceneObject& list, UIAnimation& panel, GameUIManager& manager) {
    SceneObject& section = Section(list, "ContentTools");
    // This screen opens from the settings popup, so both are hidden before editing. EditStage goes
    // to the second Hide as its callback, and popupSettings is looked up at the tap, not while
    // building.
    ActionRow(section, "EditCurrentSongButton", Plain(Icon::Edit, "Edit the current song"), [&panel, &manager] {
        panel.Hide();
        manager.popupSettings->Hide([&manager] { manager.EditStage(false); });
    });
    ActionRow(section, "DownloadAllButton", Plain(Icon::Download, "Download every song"),
              [&manager] { manager.DownLoadAllContent(); });
    ActionRow(section, "DownloadMirrorsButton", Plain(Icon::Copy, "Download from the mirrors"),
              [&manager] { manager.DownLoadAllContentBackup(); });
    ActionRow(section, "SurveyButton", Plain(Icon::Equalizer, "Survey the difficulty"),
              [&manager] { manager.AnalysicAllContent(); });
}

void BuildAdvertSection(SceneObject& list, AdsManager& ads) {
    SceneObject& section = Section(list, "AdvertTools");
    // Has to be set before the hub's OnStart, which reads the switch and subscribes to it there.
    ads.debugToggle = SwitchRow(section, "AdvertDebugSwitch", Plain(Icon::Bug, "Debug the adverts"));
    ActionRow(section, "TestInterstitialButton", Plain(Icon::Video, "Show an interstitial"),
              AdsManager::TestInterstitial);
    ActionRow(section, "TestRewardedButton", Plain(Icon::Gift, "Show a rewarded video"), AdsManager::TestRewared);
}

}  // namespace

void BuildDiagnostics(SceneObject& ui, GameUIManager& manager, const GameServices& services, PlayerController& player) {
    const ListScreen screen = BuildListScreen(ui, "Diagnostics");
    // Leaves space below the last row, so that it can be scrolled clear of the log: 280 for the
    // log plus one gap.
    screen.list.Get<LayoutGroup>()->padding.bottom = logHeight + Theme::gap;
    BuildLogSection(screen.list, services.debug);
    BuildPlaySection(screen.list, manager, player);
    BuildContentSection(screen.list, screen.panel, manager);
    BuildAdvertSection(screen.list, services.ads);
    BuildLog(ui, screen.panel, services.debug);

    // The lambda binds to the panel itself and not to the local screen struct, which is gone once
    // this function returns.
    Button& entrance = RoundButton(
        manager.popupSettings->Object(), "DiagnosticsButton",
        TopRight({44, Theme::topBarHeight / 2}, Vec2(Theme::touchSize)), Icon::Bug,
        [&panel = screen.panel] { panel.Show(); }, Emphasis::Bare);
    services.debug.debugGroup.emplace_back(entrance.Object());
    services.debug.debugIcon = CaptionOf(entrance);
    services.debug.errorColor = Theme::coral;
    // A second subscriber: BuildAbout created this switch and has already attached ToggleDebug to
    // it.
    services.debug.debugToggle->onValueChanged.Subscribe(
        [&creator = services.midiCreator](bool isOn) { creator.DebugModeChanged(isOn); });
}
