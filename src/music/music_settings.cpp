// The music manager's two player settings.
#include <algorithm>

#include "engine/controls/slider.h"
#include "engine/controls/toggle.h"
#include "engine/io/preferences.h"
#include "music/music_manager.h"
#include "ui/widgets/ui_slider.h"

namespace {

constexpr const char* musicToggleKey = "musicToggle";
constexpr const char* latencyKey = "latency";
constexpr float millisecondsPerSecond = 1000;

constexpr float switchOnSeconds = 0.125f;
constexpr float switchOffSeconds = 0.5f;

}  // namespace

void MusicManager::OnStart() {
    if (musicToggle) BindMusicToggle();
    if (latencySlider) {
        BindLatencySlider();
    } else {
        Console::Warning("[MusicManager] latencySlider NOT FOUND!");
    }
    // Once the stored settings are wiped, the controls are loaded again and show the defaults:
    // music on, and the default latency within the slider's range.
    Preferences::OnDeleteAll().Subscribe(*this, [this] {
        if (musicToggle) ShowStoredSwitch();
        if (latencySlider) LoadStoredLatency();
    });
}

bool MusicManager::IsOn() {
    return !instance() || !instance()->musicToggle || instance()->musicToggle->IsOn();
}

// Differs from IsOn when no toggle is set: IsOn then says true, this says false, and the fades up
// to maxVolume are skipped.
bool MusicManager::IsSwitchedOn() const {
    return musicToggle && musicToggle->IsOn();
}

void MusicManager::ShowStoredSwitch() {
    musicToggle->SetOn(Preferences::GetInt(musicToggleKey, 1) == 1);
}

void MusicManager::BindMusicToggle() {
    // Shown before subscribing, so restoring the stored state at the start sets off neither a fade
    // nor a save.
    ShowStoredSwitch();
    musicToggle->onValueChanged.Subscribe(*this, [](bool isOn) {
        if (isOn) {
            FadeIn(nullptr, MaxVolume(), switchOnSeconds);
        } else {
            FadeOut(nullptr, switchOffSeconds);
        }
        Preferences::SetInt(musicToggleKey, isOn ? 1 : 0);
        Preferences::Save();
    });
}

void MusicManager::LoadStoredLatency() {
    // A stored value beyond the slider's ends could be neither seen nor explained.
    const float stored =
        std::clamp(Preferences::GetFloat(latencyKey, latencyAndroid), latencySlider->MinValue() / millisecondsPerSecond,
                   latencySlider->MaxValue() / millisecondsPerSecond);
    // The slider works in milliseconds, the stored value in seconds. With ends at 0 and 300, a
    // stored 0.5 is cut to 0.3 and shown as 300.
    latencySlider->SetValueScaled(stored * millisecondsPerSecond);
    latencySlider->UpdateSliderValue();
    SetLatency(stored);
}

void MusicManager::BindLatencySlider() {
    LoadStoredLatency();

    // The raw slider value passed in is ignored; ScaleValue gives the milliseconds, so 80 is kept
    // as 0.08.
    latencySlider->slider->onValueChanged.Subscribe(*this, [this](float) {
        SetLatency(latencySlider->ScaleValue() / millisecondsPerSecond);
        Preferences::SetFloat(latencyKey, Latency());
        Preferences::Save();
    });
}
