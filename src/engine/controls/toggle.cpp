/*
 * Keeps a toggle, its checkmark and its group in step. Silent and raising changes share one path
 * through the group, which is handed the setter to use on the others.
 */
#include "engine/controls/toggle.h"

#include "engine/controls/button.h"

void Toggle::SetOn(bool on) {
    if (isOn == on) return;
    // Set before any listener runs, so that a nested call with the same state returns at once.
    isOn = on;
    ShowState();
    if (on) SwitchOthersOff(&Toggle::SetOn);
    onValueChanged.Raise(isOn);
}

void Toggle::SetOnSilently(bool on) {
    isOn = on;
    ShowState();
    if (on) SwitchOthersOff(&Toggle::SetOnSilently);
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
    // Entries whose toggle is gone are cleared out as well.
    if (group) std::erase_if(group->members, [this](const Ref<Toggle>& member) { return !member || member == this; });
    group = newGroup;
    if (group) group->members.emplace_back(this);
    if (isOn) SwitchOthersOff(&Toggle::SetOn);
}

void Toggle::OnClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    OnAnyClick().Raise(*this);
    // In a group, a click leaves the toggle that is on as it is, unless switching off is allowed.
    if (!isOn || !group || group->allowSwitchOff) SetOn(!isOn);
}

void Toggle::OnAfterUpdate() {
    Selectable::OnAfterUpdate();
    ShowState();
}

void Toggle::SwitchOthersOff(void (Toggle::*set)(bool)) {
    // By index, since a listener may change the group.
    for (std::size_t i = 0; group && i < group->members.size(); ++i) {
        Toggle* other = group->members[i].Get();
        if (other && other != this) (other->*set)(false);
    }
}

void Toggle::ShowState() {
    if (checkmark) checkmark->SetActive(isOn);
}
