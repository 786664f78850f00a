// A tab bar over the toggles among its children.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

class Toggle;
class ToggleGroup;

class UIToggleGroup : public Component {
public:
    const std::vector<Ref<Toggle>>& GetToggles();
    // Switches that tab on and the others off; -1 stands for the current tab.
    void IsOn(int index);
    void SetCurrentTab(int index);
    void UpdateTextContent(const std::vector<std::string>& texts);

    std::vector<Ref<Toggle>> toggles;
    Ref<ToggleGroup> toggleGroup;
    int currentIndex = -1;

protected:
    void OnCreate() override;
    void OnStart() override { GetToggles(); }
};
