/*
 * Wraps a slider whose raw position is what gets stored and animated, while the scale applies to
 * the label and the scaled accessors. With `autoSave`, the position is loaded on enabling and on
 * resuming, and saved on disabling, pausing, quitting and SetValue. OnCreate must run first, as it
 * finds the slider and the preference key.
 */
#include "ui/widgets/ui_slider.h"

#include "base/number_format.h"
#include "base/text.h"
#include "engine/controls/slider.h"
#include "engine/controls/text.h"
#include "engine/io/preferences.h"
#include "engine/tween/tween.h"
#include "ui/root/ui_manager.h"

void UISlider::OnCreate() {
    if (!slider) slider = Object().Get<Slider>();
    // Replaces any name set before. Sliders whose objects share a name also share one saved
    // position.
    slideName = slider->Object().name;
    // SetValueScaled divides by the scale, so a zero is replaced.
    if (scaleValue == 0) scaleValue = 1;
    slider->onValueChanged.Subscribe(*this, [this](float) { FollowWithLabel(); });
}

void UISlider::OnEnable() {
    if (autoSave) Load();
    FollowWithLabel();
}

void UISlider::OnDisable() {
    if (autoSave) Save();
}

void UISlider::OnAppPause(bool paused) {
    if (autoSave) paused ? Save() : Load();
}

void UISlider::OnAppQuit() {
    if (autoSave) Save();
}

float UISlider::ScaleValue() const {
    return GetValue() * scaleValue;
}

void UISlider::SetValueScaled(float value) {
    // With a scale of 100, a value of 50 puts the slider at 0.5. Unlike SetValue, this does not
    // save.
    slider->SetValue(value / scaleValue);
    FollowWithLabel();
}

float UISlider::GetValue() const {
    return slider->Value();
}

void UISlider::SetValue(float value) {
    slider->SetValue(value);
    FollowWithLabel();
    if (autoSave) Save();
}

void UISlider::SetValueAnimation(float nextValue, float timeAnimation) {
    const int quality = UIManager::graphicQualityInt();
    // An animation still running would keep moving the slider against the new one.
    Tweens::Kill(*this);
    if (quality <= 0) return ShowAsPercent(nextValue);
    // A time of 0.3 lasts 0.6 at Normal and 1.8 at Ultra. Low, being 0, has already jumped to the
    // end.
    Tweens::Value(*this, GetValue(), nextValue, static_cast<float>(quality) * timeAnimation,
                  [this](float value) { ShowAsPercent(value); });
}

float UISlider::MaxValue() const {
    return slider->maxValue * scaleValue;
}

void UISlider::SetMaxValue(float value) {
    // The limit is raw: with a scale of 100, setting 1 makes MaxValue return 100.
    slider->maxValue = maxValue = value;
}

float UISlider::MinValue() const {
    return slider->minValue * scaleValue;
}

void UISlider::SetMinValue(float value) {
    slider->minValue = minValue = value;
}

void UISlider::Load() {
    if (slideName.empty()) return;
    // With nothing saved, the slider keeps its current position.
    slider->SetValue(Preferences::GetFloat(slideName, GetValue()));
    UpdateSliderValue();
}

void UISlider::Save() {
    if (slideName.empty()) return;
    Preferences::SetFloat(slideName, GetValue());
    Preferences::Save();
}

void UISlider::UpdateSliderValue() {
    if (slider && sliderValue) sliderValue->text = FormatNumber(ScaleValue(), formatValue) + Trim(nameValue);
}

void UISlider::SetValueLabel(const std::string& text) {
    if (sliderValue) sliderValue->text = text;
}

void UISlider::SetTitleLabel(const std::string& text) {
    if (sliderLabel) sliderLabel->text = text;
}

void UISlider::FollowWithLabel() {
    if (autoUpdateValue) UpdateSliderValue();
}

void UISlider::ShowAsPercent(float value) {
    slider->SetValue(value);
    // Written after the slider moves, so it replaces a scaled value that the change event may have
    // put there. The fraction is cut: 0.456 shows 45.
    SetValueLabel(ToText(static_cast<int>(value * 100)) + nameValue);
}
