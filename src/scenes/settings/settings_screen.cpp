/*
 * Builds the settings screen and the popup about the game, and connects their controls to the
 * managers that act on them. Each control is stored in a field of its manager, subscribed to here,
 * or both; labels such as the version and the language name are created without text and handed
 * over in the same way. BuildSettings stores the settings popup and creates the diagnostic switch,
 * and BuildDiagnostics relies on both, so it has to run afterwards.
 */
#include "scenes/settings/settings_screen.h"

#include "data/debug_mode.h"
#include "engine/app.h"
#include "flow/game_ui_manager.h"
#include "music/music_manager.h"
#include "scenes/game_services.h"
#include "scenes/settings/setting_rows.h"
#include "services/device/vibration_manager.h"
#include "services/sharing/game_helper.h"
#include "ui/root/ui_manager.h"
#include "ui/widgets/ui_slider.h"

namespace {

// The slider moves in whole steps of 5 ms, so its limits are -100 / 5 = -20 and 300 / 5 = 60. The
// UISlider is given the same 5 as its scale, which makes position 12 stand for 60 ms. Both uses
// have to share the constant, or the shown delay would no longer match the limits.
UISlider& BuildLatencyRow(SceneObject& section) {
    constexpr float millisecondsPerStep = 5;
    const SliderRow row = RangeRow(section, "LatencySlider", {Icon::Headphones, "AudioDelay"});
    row.slider.minValue = -100 / millisecondsPerStep;
    row.slider.maxValue = 300 / millisecondsPerStep;
    row.slider.wholeNumbers = true;
    auto& latency = row.slider.Object().Add<UISlider>();
    latency.sliderValue = row.value;
    latency.scaleValue = millisecondsPerStep;
    latency.formatValue = "0";
    latency.nameValue = "ms";

    SceneObject& hint = PlainRow(section, "LatencyHint");
    // Keeps the row's width and lowers its height from the usual 56. The left inset of 46 on the
    // next line repeats captionInset of the row builder, so that the hint starts under the
    // caption; change them together.
    hint.SetSize({hint.Size().x, 46});
    LocalizedLabel(hint, "AudioDelayHint", Fill({.left = 46, .bottom = 4}), Theme::detail.At(15).Left().Wrapped())
        .style.verticalAlign = VerticalAlign::Top;
    return latency;
}

void BuildSoundSection(SceneObject& list, UIManager& root, const GameServices& services) {
    SceneObject& section = Section(list, "Sound");
    // This switch and the vibration one are just handed over; the sound switch is also subscribed
    // to here. All three start on.
    services.music.musicToggle = SwitchRow(section, "MusicSwitch", {Icon::Music, "Music"}, true);
    root.soundToggle = SwitchRow(section, "SoundsSwitch", {Icon::Sound, "Sounds"}, true);
    root.soundToggle->onValueChanged.Subscribe([&root](bool) { root.ToggleSound(); });
    services.vibration.vibrationsToggle = SwitchRow(section, "VibrationSwitch", {Icon::Vibration, "Vibration"}, true);
    services.music.latencySlider = BuildLatencyRow(section);
}

void BuildLanguageRow(SceneObject& section, GameUIManager& manager) {
    constexpr Vec2 arrow{52, 52};
    constexpr float nameWidth = 144;
    SceneObject& row = PlainRow(section, "LanguageRow");
    // From the right edge, the next arrow spans -16 to 36, the name 36 to 180 and the previous
    // arrow 180 to 232. The caption is kept out of 144 + 104 - 12 = 236, which leaves 4 between
    // them.
    AddTitle(row, {Icon::Language, "Language"}, nameWidth + 2 * arrow.x - 12);
    // Both arrows call the same function, and the sign of its argument gives the direction.
    RoundButton(
        row, "PreviousLanguageButton", Right(nameWidth + arrow.x - 16, arrow), Icon::ChevronLeft,
        [] { GameUIManager::NextLanguage(-1); }, Emphasis::Bare);
    manager.localizationText =
        Label(row, "LanguageName", Right(arrow.x - 16, {nameWidth, 32}), Theme::caption.At(19).In(Theme::amber));
    RoundButton(
        row, "NextLanguageButton", Right(-16, arrow), Icon::ChevronRight, [] { GameUIManager::NextLanguage(1); },
        Emphasis::Bare);
}

void BuildDisplaySection(SceneObject& list, UIManager& root, GameUIManager& manager) {
    SceneObject& section = Section(list, "Display");
    const SliderRow quality = RangeRow(section, "QualitySlider", {Icon::Sparkles, "Graphics"});
    // The limits are set before the handler is attached, so that setting them cannot call
    // GraphicChanged. The handler passes no value on; the root has the slider itself in
    // graphicSlider.
    quality.slider.maxValue = 3;
    quality.slider.wholeNumbers = true;
    quality.slider.onValueChanged.Subscribe([&root](float) { root.GraphicChanged(); });
    root.graphicSlider = quality.slider;
    root.graphicText = quality.value;
    BuildLanguageRow(section, manager);
}

void BuildActionSection(SceneObject& list, GameUIManager& manager, GameHelper& game) {
    // Whoever looks for it may rate the game, stars or none.
    constexpr int anyStars = -1;
    SceneObject& section = Section(list, "Actions");
    ActionRow(section, "RateButton", {Icon::Star, "RateMeOnMain"}, [&manager] { manager.RateMe(anyStars); });
    ActionRow(section, "FeedbackButton", {Icon::Mail, "SendFeedback"}, [&game] { game.Feedback(""); });
    // The about popup is built after this row, so the pointer has to be read at the tap. Capturing
    // popupAbout itself here would keep the value from before it was set.
    ActionRow(section, "AboutButton", {Icon::Info, "About"}, [&manager] { manager.popupAbout->Show(); });
    ActionRow(section, "ResetButton", {Icon::Delete, "ResetData"}, [&manager] { manager.ResetGameData(true); });
    ActionRow(section, "QuitButton", {Icon::Exit, "Quit"}, [&manager] { manager.ApplicationQuitShow(); });
}

UIAnimation& BuildAbout(SceneObject& ui, GameHelper& game, DebugMode& debug) {
    constexpr float width = Theme::popupInnerWidth;
    const Popup about = PopupPanel(ui, "About");
    // The icon is a button without any label: tapping it calls ShowDebugMode, while the switch
    // further down calls ToggleDebug.
    Button& icon = TapArea(about.card, "AppIconButton", Sized(128), [&debug] { debug.ShowDebugMode(); });
    Illustration(icon.Object(), "AppIcon", Fill(), Sprite::Load("app_icon"));
    SceneObject& name = Column(about.card, "Name", {.spacing = 4, .sizesTexts = true});
    Label(name, "GameName", Sized(width, 0), Theme::title.At(34), App::ProductName());
    game.version = Label(name, "Version", Sized(width, 0), Theme::caption.At(17).In(Theme::amber));
    LocalizedLabel(about.card, "AboutTheGame", Sized(width, 0), Theme::body.Wrapped());

    debug.debugToggle = SwitchRow(about.card, "DiagnosticsSwitch", {Icon::Bug, "Diagnostics"});
    // SwitchRow gives the width of a row in a settings card, so the row is resized to fit the
    // popup.
    debug.debugToggle->Object().SetSize({width, Theme::touchSize});
    debug.debugToggle->onValueChanged.Subscribe([&debug](bool) { debug.ToggleDebug(); });
    CloseButton(about.card, "CloseAboutButton", [&panel = about.panel] { panel.Hide(); });
    return about.panel;
}

}  // namespace

void BuildSettings(SceneObject& ui, GameUIManager& manager, const GameServices& services) {
    // The ui object must already carry a UIManager, since the result is dereferenced unchecked.
    UIManager& root = *ui.Get<UIManager>();
    const ListScreen screen = BuildListScreen(ui, "Settings");
    // Stored for BuildDiagnostics, which places its entrance button in this popup.
    manager.popupSettings = screen.panel;
    BuildSoundSection(screen.list, root, services);
    BuildDisplaySection(screen.list, root, manager);
    BuildActionSection(screen.list, manager, services.game);
    manager.popupAbout = BuildAbout(ui, services.game, services.debug);
}
