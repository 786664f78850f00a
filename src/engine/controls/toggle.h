// A control that is on or off, and a group of them of which at most one is on.
#pragma once

#include <vector>

#include "base/event.h"
#include "engine/controls/selectable.h"

class ToggleGroup;

class Toggle : public Selectable {
public:
    bool IsOn() const { return isOn; }
    // Raises `onValueChanged` when that is a change. The others of its group go off first.
    void SetOn(bool on);
    void SetOnSilently(bool on);

    void SetGroup(ToggleGroup* newGroup);

    void OnClick(const PointerEvent& event) override;

    Event<bool> onValueChanged;
    // Active exactly while the toggle is on.
    Ref<SceneObject> checkmark;

protected:
    void OnAfterUpdate() override;

private:
    void SwitchOthersOff(void (Toggle::*set)(bool));
    void ShowState();

    bool isOn = false;
    Ref<ToggleGroup> group;
};

class ToggleGroup : public Component {
public:
    // Lets a click switch off the toggle that is on. Code always may.
    bool allowSwitchOff = false;

private:
    friend class Toggle;

    std::vector<Ref<Toggle>> members;
};
