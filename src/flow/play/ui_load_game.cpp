/*
 * Keeps one progress value for the loading overlay and redraws bar, percentage and status from it.
 * Progress comes in two forms, a small creep or the share of a stage, both through Process. On
 * failure DoRollBack runs the value down to zero frame by frame, answers its caller and can then
 * hide the overlay. Showing the overlay again resets the value and the texts.
 */
#include "flow/play/ui_load_game.h"

#include <algorithm>
#include <cmath>

#include "base/number_format.h"
#include "engine/controls/image.h"
#include "engine/controls/slider.h"
#include "engine/controls/text.h"
#include "engine/tween/tween.h"
#include "flow/texts.h"
#include "ui/panels/ui_animation.h"

void UILoadGame::Process(float process, float maxProcess, const std::string& status) {
    constexpr float creepStep = 0.025f;
    constexpr int percentPerPulse = 9;

    UILoadGame& overlay = Live();
    // Only a creep moves the base, so repeated reports of a stage replace each other instead of
    // adding up. From a base of 0.05, a half-done stage with `maxProcess` 0.6 gives 0.35, and the
    // finished one 0.65.
    if (process == creep) overlay.lastFillAmount = overlay.currentProcess + creepStep;
    overlay.currentProcess = overlay.lastFillAmount + (process == creep ? 0 : process * maxProcess);
    if (overlay.currentProcess < 0) return;

    const int percent = static_cast<int>(overlay.currentProcess * 100);
    overlay.ShowBar();
    // At 100 and above the label keeps its last text, since creeping may carry the value past 1.
    if (percent < 100) overlay.ShowPercent(ToText(percent) + overlay.percentText);
    overlay.ShowStatus(status.empty() ? ProcessingText() : status);
    // 27.5 is cut to 27 and pulses, 30 does not.
    if (percent % percentPerPulse == 0) ScaleOnBeat(1.025f);
}

float UILoadGame::CurrentProcess() {
    return Live().currentProcess;
}

void UILoadGame::ResetView() {
    UILoadGame& overlay = Live();
    overlay.currentProcess = 0;
    overlay.ShowBar();
    overlay.ShowPercent("0" + overlay.percentText);
    overlay.ShowStatus("");
}

Task UILoadGame::DoRollBack(Action actionOnDone, bool autoHide, std::string status) {
    while (CurrentProcess() > 0) {
        Live().StepBack(status);
        co_await NextFrame;
    }
    Live().ShowStatus(status);
    Call(actionOnDone);
    if (autoHide) Init(false);
}

// A tenth at a time, so that the bar slows as it empties.
void UILoadGame::StepBack(const std::string& status) {
    // The floor of 0.01 takes over below 0.1, and without it the bar would only approach zero.
    // 0.75 drops first to 0.675, and is empty after about 30 frames.
    currentProcess -= std::max(currentProcess * 0.1f, 0.01f);
    if (currentProcess < 0) return ShowPercent("!?");
    ShowBar();
    ShowPercent(FormatNumber(currentProcess * 100, "0") + percentText);
    if (!status.empty()) ShowStatus(status);
}

void UILoadGame::Init(bool show) {
    UILoadGame& overlay = Live();
    if (show) {
        Tweens::Scale(overlay.Object(), 1, 0.25f);
        ResetView();
    }
    if (overlay.anim) show ? overlay.anim->Show() : overlay.anim->Hide();
}

void UILoadGame::ScaleOnBeat(float scale) {
    SceneObject* pulsing = Live().transformScale.Get();
    if (!pulsing || !Live().Object().IsActiveInScene()) return;
    Tweens::Complete(*pulsing, false);
    Tweens::Scale(*pulsing, scale, 0.15f).OnComplete([pulsing] { Tweens::Scale(*pulsing, 1, 0.05f); });
}

void UILoadGame::ShowBar() {
    if (imageTimer) imageTimer->fillAmount = Clamp01(currentProcess);
    if (processSlider) processSlider->SetValue(currentProcess);
}

void UILoadGame::ShowPercent(const std::string& text) {
    if (percentLabel) percentLabel->text = text;
}

void UILoadGame::ShowStatus(const std::string& status) {
    if (statusLabel) statusLabel->text = status;
}
