// The song-loading overlay: one bar that the steps of a preparation advance in turn, and that runs back on failure.
#pragma once

#include <string>

#include "base/event.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/single_instance.h"

class Image;
class Slider;
class Text;
class UIAnimation;

// Each display element may be absent. The operations throw without an instance.
class UILoadGame : public Component, public SingleInstance<UILoadGame> {
public:
    // As `process`, one small step forward.
    static constexpr float creep = -1;

    // Otherwise `process` is the progress of a stage that covers `maxProcess` of the bar, on top of the last creep.
    static void Process(float process, float maxProcess = 1, const std::string& status = "");
    static float CurrentProcess();
    static void ResetView();
    static Task DoRollBack(Action actionOnDone, bool autoHide, std::string status);
    static void Init(bool show);
    static void ScaleOnBeat(float scale);

    Ref<Text> percentLabel;
    std::string percentText = "%";
    Ref<Text> statusLabel;
    Ref<SceneObject> transformScale;
    Ref<Image> imageTimer;
    Ref<Slider> processSlider;
    Ref<UIAnimation> anim;

private:
    void OnCreate() override { BecomeInstance(); }

    static UILoadGame& Live() { return *Ref(instance()); }
    void StepBack(const std::string& status);
    void ShowBar();
    void ShowPercent(const std::string& text);
    void ShowStatus(const std::string& status);

    float currentProcess = 0;
    float lastFillAmount = 0;
};
