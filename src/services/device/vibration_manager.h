// The haptics switch, and vibration requests limited to ten a second.
#pragma once

#include "base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"

class Toggle;

class VibrationManager : public Component, public SingleInstance<VibrationManager> {
public:
    // Above 0 means on, which it is until the switch has been stored.
    static int IsOn();
    static void SetIsOn(int value);
    static bool IsStored();

    // Binds the settings toggle to the switch.
    static void CheckIsOn();

    // 1 to 3 are the light, medium and heavy impact.
    static void Vibrate(int power);
    static void TriggerDefault();

    // Raised with the power of each accepted request. A host that has a haptic engine listens to it.
    static Event<int>& OnImpact();

    Ref<Toggle> vibrationsToggle;

private:
    void OnCreate() override { BecomeInstance(); }
    void OnEnable() override { ShowSwitch(); }
    void OnStart() override;

    void ShowSwitch();
    static void OnToggleChanged(bool isOn);
};
