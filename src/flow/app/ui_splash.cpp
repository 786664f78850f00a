/*
 * Loads the main scene in the background while the display goes from the engine's real progress to
 * an estimate that creeps towards full, then tops up what is missing, and destroys the splash's
 * root as the last step.
 */
#include "flow/app/ui_splash.h"

#include <cmath>

#include "data/time_utils.h"
#include "engine/controls/image.h"
#include "engine/controls/slider.h"
#include "engine/controls/text.h"

void UISplash::OnCreate() {
    TimeUtils::LogTime(true, "AwakeSplashScreen");
    ClearStatus();
    StartTask(LoadMainScene());
}

Task UISplash::LoadMainScene() {
    const auto load = Scenes::LoadInBackground(sceneIndex, loadMode);
    while (load->progress < loadingScale && !load->isDone) {
        ShowProgress(std::floor(load->progress * 100) / 100);
        co_await NextFrame;
    }
    float share = loadingScale;
    while (!load->isDone) {
        // Each frame closes a quarter of the gap at the default scale, giving 0.75, 0.8125, 0.859,
        // so the fill keeps moving but slows as it nears full.
        share += (1 - share) * Clamp01(1 - loadingScale);
        ShowProgress(share);
        co_await NextFrame;
    }
    while (loadingBar && loadingBar->Value() < loadingBar->maxValue) {
        loadingBar->SetValue(loadingBar->Value() + 1);
        co_await NextFrame;
    }
    while (imageMask && imageMask->fillAmount < 1) {
        imageMask->fillAmount += 0.01f;
        co_await NextFrame;
    }

    ClearStatus();
    TimeUtils::LogTime(false, "LoadMainScreenDone");
    Scenes::SetActive(sceneIndex);
    Object().Root().Destroy();
}

void UISplash::ShowProgress(float share) {
    constexpr std::size_t mostDots = 10;
    if (loadingBar) loadingBar->SetValue(share * 100);
    if (imageMask) imageMask->fillAmount = share;
    // The dots grow from one to ten and start again: 9 gives 10, and 10 gives 1.
    if (loadingStatus) loadingStatus->text.assign(loadingStatus->text.size() % mostDots + 1, '.');
}

void UISplash::ClearStatus() {
    if (loadingStatus) loadingStatus->text.clear();
}
