// A pooled praise that slides down the play canvas. The game's own praise is PerfectToast.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "ui/panels/ui_animation.h"

class Text;

class ToastPerfect : public Component {
public:
    float timeAutoHide = 3;
    float timeToIn = 0.5f;
    float timeToOut = 0.2f;
    Ref<Text> message;
    // Its anchored position once it has slid in.
    Vec2 restPosition{};
    UIAnimation::State state = UIAnimation::State::IsHide;

    // A toast that is still sliding in takes the new text; else a new one replaces those that show.
    static void Show(const Template& prefab, const std::string& value, float autoHide);
    // An `autoHide` of 0 keeps `timeAutoHide`.
    void Show(const std::string& value, float autoHide, bool hasPrevious);

protected:
    void OnDisable() override;

private:
    void SlideIn(float canvasHeight);
    void Pulse();
    void HideLater();
};
