/*
 * Builds the controls from the kit's shapes and labels. TapArea() makes the bare button that the
 * round and pill buttons dress with a background and a caption, and FilledTrack() is shared by the
 * slider and the progress bar. The order in which children are added matters, since later ones lie
 * on top and AccentWhile() counts on it. The switch is the one control here with a component of
 * its own for its look.
 */
#include "scenes/kit/controls.h"

#include <algorithm>

#include "engine/frame_time.h"
#include "engine/tween/ease.h"
#include "scenes/kit/behaviours.h"
#include "ui/localization/localization_helper.h"

namespace {

constexpr Vec2 switchSize{58, 34};
constexpr float knobSize = 26;
constexpr float trackHeight = 8;
constexpr float pillAccentAngle = -12;

// Moves a switch's knob and lights its track, however the toggle came to change.
class SwitchLook : public Component {
public:
    SwitchLook(Toggle& toggle, Image& light, Image& knob) : toggle(toggle), light(light), knob(knob) {}

protected:
    // Jumps straight to the toggle's state, so a switch on a screen that has just opened does not
    // slide.
    void OnEnable() override { Pose(Goal()); }

    void OnUpdate() override {
        // A full slide takes `hideSeconds` at any frame rate. If a frame lasts a tenth of that,
        // `step` is 0.1: from 0.95 the clamp adds just the missing 0.05 and the knob stops at 1.
        // Unscaled time keeps it moving while the game's time is slowed or stopped.
        const float step = Time::UnscaledDelta() / Theme::hideSeconds;
        Pose(share + std::clamp(Goal() - share, -step, step));
    }

private:
    float Goal() const { return toggle->IsOn() ? 1 : 0; }

    void Pose(float newShare) {
        share = newShare;
        // With the sizes above this is (58 - 34) / 2 = 12. The 26 wide knob then ends 25 from the
        // middle of a track that reaches 29, which leaves the same gap of 4 as above and below it.
        const float reach = (switchSize.x - switchSize.y) / 2;
        light->color.a = share;
        knob->Object().SetAnchoredPosition({Lerp(-reach, reach, Eased(Ease::InOutSine, share)), 0});
    }

    Ref<Toggle> toggle;
    Ref<Image> light;
    Ref<Image> knob;
    float share = 0;
};

class LocalizedPlaceholder : public Component {
public:
    explicit LocalizedPlaceholder(std::string key) : key(std::move(key)) {}

protected:
    // Looked up on each enabling, so a new language shows the next time the field is enabled. The
    // InputField must be on the same object, which is why TextField() adds it first.
    void OnEnable() override { Object().Get<InputField>()->placeholder = LocalizationHelper::Key(key); }

private:
    std::string key;
};

void AddBackground(Button& button, Emphasis emphasis, float accentAngle) {
    if (emphasis == Emphasis::Bare) return;
    Image& background = Disc(button.Object(), "Background", Fill(), Theme::glass);
    // The accent replaces the glass colour of the disc.
    if (emphasis == Emphasis::Accent) WithAccent(background, accentAngle);
}

SceneObject& FilledTrack(Slider& slider, const Place& place) {
    SceneObject& track = Disc(slider.Object(), "Track", place, Theme::track).Object();
    slider.fill = WithAccent(Disc(track, "Fill", Fill(), Theme::ink), 0).Object();
    return track;
}

}  // namespace

Button& TapArea(SceneObject& parent, std::string name, const Place& place, Action onClick) {
    auto& button = Box(parent, std::move(name), place).Add<Button>();
    // An empty action is not subscribed, so callers can leave it out and add their own later.
    if (onClick) button.onClick.Subscribe(std::move(onClick));
    return button;
}

Button& RoundButton(SceneObject& parent, std::string name, const Place& place, const char* icon, Action onClick,
                    Emphasis emphasis) {
    Button& button = TapArea(parent, std::move(name), place, std::move(onClick));
    AddBackground(button, emphasis, -45);
    // The icon is sized from the place's height: 100 gives 55 on a bare button and 46 on a disc.
    // The place therefore needs a fixed height; one that stretches, such as Fill(), has a
    // `sizeDelta` of zero or less.
    Glyph(button.Object(), icon, Fill(), place.sizeDelta.y * (emphasis == Emphasis::Bare ? 0.55f : 0.46f));
    return button;
}

Button& PillButton(SceneObject& parent, std::string name, const Place& place, const std::string& key, Action onClick,
                   Emphasis emphasis) {
    Button& button = TapArea(parent, std::move(name), place, std::move(onClick));
    AddBackground(button, emphasis, pillAccentAngle);
    const Place inside = Fill({.left = 18, .right = 18, .top = 4, .bottom = 4});
    const Type type = emphasis == Emphasis::Bare ? Theme::item.In(Theme::softInk) : Theme::action;
    if (key.empty()) {
        // Has no localising component, so a text set by code is not replaced by a translation.
        Label(button.Object(), "Caption", inside, type);
    } else {
        LocalizedLabel(button.Object(), key, inside, type);
    }
    return button;
}

void AccentWhile(Button& button, std::function<bool()> condition) {
    SceneObject& accent = WithAccent(Disc(button.Object(), "Accent", Fill(), Theme::ink), pillAccentAngle).Object();
    // Lifts the accent over the background at index 0 and puts it below the caption. A bare button
    // has no background, so there the accent would cover its caption.
    accent.SetSiblingIndex(1);
    ShowWhile(accent, std::move(condition));
}

Text& CaptionOf(Button& button) {
    // Takes the first text found inside, so the button must already have one.
    return *button.Object().GetInChildren<Text>();
}

Toggle& Switch(SceneObject& parent, std::string name, const Place& place, bool isOn) {
    auto& toggle = Box(parent, std::move(name), place).Add<Toggle>();
    // Set before the look is added, so that its first pose already matches the state.
    toggle.SetOnSilently(isOn);
    SceneObject& track = Disc(toggle.Object(), "Track", Right(0, switchSize), Theme::track).Object();
    Image& light = WithAccent(Disc(track, "Light", Fill(), Theme::ink), 0);
    track.Add<SwitchLook>(toggle, light, Disc(track, "Knob", Sized(knobSize), Theme::ink));
    return toggle;
}

Slider& SliderBar(SceneObject& parent, std::string name, const Place& place) {
    auto& slider = Box(parent, std::move(name), place).Add<Slider>();
    // The track is one knob shorter than the slider, so the handle stays inside the place at both
    // ends: a slider 206 wide has a track of 180, with 13 free on each side for half a knob.
    const Place across{.anchorMin = {0, 0.5f}, .anchorMax = {1, 0.5f}, .sizeDelta = {-knobSize, trackHeight}};
    slider.handle = Disc(FilledTrack(slider, across), "Handle", Sized(knobSize), Theme::ink).Object();
    return slider;
}

Slider& ProgressBar(SceneObject& parent, std::string name, const Place& place) {
    auto& slider = Box(parent, std::move(name), place).Add<Slider>();
    slider.interactable = false;
    // A control that is not interactable would otherwise be drawn at its disabled opacity.
    slider.disabledAlpha = 1;
    FilledTrack(slider, Fill());
    return slider;
}

InputField& TextField(SceneObject& parent, std::string name, const Place& place, const std::string& placeholderKey) {
    SceneObject& object = Shape(parent, std::move(name), place, Theme::shade, Theme::gap).Object();
    auto& field = object.Add<InputField>();
    field.fontSize = Theme::item.size;
    field.accentColor = Theme::amber;
    field.inset = 18;
    if (!placeholderKey.empty()) object.Add<LocalizedPlaceholder>(placeholderKey);
    return field;
}
