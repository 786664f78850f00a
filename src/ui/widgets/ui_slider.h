// A slider with a value label and a scale factor, which can keep its position in the preferences.
#pragma once

#include <string>

#include "base/event.h"
#include "engine/scene/component.h"

class Slider;
class Text;

class UISlider : public Component {
public:
    // The position times the scale, which is what the label shows. SetValueScaled is its inverse.
    float ScaleValue() const;
    void SetValueScaled(float value);
    // Changes the factor and leaves the position alone.
    void SetScaleValue(float scale) { scaleValue = scale; }

    float GetValue() const;
    void SetValue(float value);
    // The label counts percent meanwhile. The higher the graphic quality, the longer it takes.
    void SetValueAnimation(float nextValue, float timeAnimation);

    // Read scaled, written unscaled.
    float MaxValue() const;
    void SetMaxValue(float value);
    float MinValue() const;
    void SetMinValue(float value);

    void Load();
    void Save();

    void UpdateSliderValue();
    void SetValueLabel(const std::string& text);
    void SetTitleLabel(const std::string& text);

    // The slider on its own object unless set.
    Ref<Slider> slider;
    Ref<Text> sliderLabel;
    Ref<Text> sliderValue;
    float defaultValue = 0;
    // The preference's key: the name of the slider's object.
    std::string slideName;
    // The unit after the value.
    std::string nameValue;
    std::string formatValue = "0.0";
    float scaleValue = 1;
    bool autoSave = false;
    // The label follows the slider.
    bool autoUpdateValue = true;
    Event<> eventOnMaxValue;
    float maxValue = 0;
    float minValue = 0;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

private:
    void FollowWithLabel();
    void ShowAsPercent(float value);
};
