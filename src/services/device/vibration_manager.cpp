/*
 * Keeps the haptics switch in the preferences and turns accepted requests into OnImpact events.
 * Changes of the bound toggle go to SetIsOn, and ShowSwitch carries the stored value back to the
 * toggle.
 */
#include "services/device/vibration_manager.h"

#include "engine/app.h"
#include "engine/controls/toggle.h"
#include "engine/frame_time.h"
#include "engine/io/preferences.h"

namespace {

constexpr const char* preferenceKey = "VibrationManager";
constexpr double vibrationDelay = 0.1;
constexpr int heaviestImpact = 3;

struct State {
    double lastTime = 0;
    Event<int> onImpact;
};

}  // namespace

void VibrationManager::OnStart() {
    Shared<State>().lastTime = Time::Now();
    Preferences::OnDeleteAll().Subscribe(*this, [this] { ShowSwitch(); });
}

int VibrationManager::IsOn() {
    return Preferences::GetInt(preferenceKey, 1);
}

void VibrationManager::SetIsOn(int value) {
    // Storing 1 while nothing is stored changes nothing, so IsStored stays false.
    if (value == IsOn()) return;
    Preferences::SetInt(preferenceKey, value);
    Preferences::Save();
}

bool VibrationManager::IsStored() {
    return Preferences::Has(preferenceKey);
}

void VibrationManager::CheckIsOn() {
    VibrationManager* manager = instance();
    if (!manager || !manager->vibrationsToggle) return;
    auto& onValueChanged = manager->vibrationsToggle->onValueChanged;
    // Unsubscribing first keeps a repeated call from binding the toggle twice.
    onValueChanged.Unsubscribe(*manager);
    onValueChanged.Subscribe(*manager, OnToggleChanged);
    manager->ShowSwitch();
}

void VibrationManager::ShowSwitch() {
    if (vibrationsToggle) vibrationsToggle->SetOn(IsOn() > 0);
}

void VibrationManager::OnToggleChanged(bool isOn) {
    SetIsOn(isOn ? 1 : 0);
}

void VibrationManager::Vibrate(int power) {
    State& state = Shared<State>();
    // Refused requests do not restart the delay: after one accepted at 0, a request at 0.06 is
    // dropped and one at 0.12 passes.
    if (power == 0 || IsOn() <= 0 || Time::Now() - state.lastTime <= vibrationDelay) return;
    state.lastTime = Time::Now();
    // A power outside 1 to 3 raises nothing, yet it has already restarted the delay.
    if (power > 0 && power <= heaviestImpact) state.onImpact.Raise(power);
}

void VibrationManager::TriggerDefault() {
    App::CurrentHost().Vibrate();
}

Event<int>& VibrationManager::OnImpact() {
    return Shared<State>().onImpact;
}
