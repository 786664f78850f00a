/*
 * Treats the active child toggles as numbered tabs, in child order. GetToggles fills the list on
 * first need, and the other methods use its indices.
 */
#include "ui/widgets/ui_toggle_group.h"

#include "engine/controls/toggle.h"
#include "ui/widgets/ui_toggle.h"

void UIToggleGroup::OnCreate() {
    toggleGroup = Object().Get<ToggleGroup>();
}

const std::vector<Ref<Toggle>>& UIToggleGroup::GetToggles() {
    // A list that has entries is not rebuilt, so children added or activated later stay out.
    if (!toggles.empty()) return toggles;
    for (SceneObject& child : Object().Children()) {
        Toggle* toggle = child.Get<Toggle>();
        if (toggle && child.IsActive()) toggles.emplace_back(toggle);
    }
    return toggles;
}

void UIToggleGroup::IsOn(int index) {
    if (GetToggles().empty()) return Console::Error("UIToggleGroup: toggles not found" + std::string(37, '!'));
    if (index != -1) currentIndex = index;
    // With -1 and no tab chosen yet, the toggles stay as they are.
    if (currentIndex < 0) return;
    for (int i = 0; i < std::ssize(toggles); ++i) toggles[i]->SetOn(i == currentIndex);
}

void UIToggleGroup::SetCurrentTab(int index) {
    // Only records a tab that is already on, and switches nothing.
    if (index >= 0 && index < std::ssize(toggles) && toggles[index]->IsOn()) currentIndex = index;
}

void UIToggleGroup::UpdateTextContent(const std::vector<std::string>& texts) {
    // Too few texts change no label at all; surplus ones are ignored.
    if (GetToggles().empty() || texts.size() < toggles.size()) {
        return Console::Error("toggles == null || && objs != null || objs.Count < toggles.Count");
    }
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        if (auto* tab = toggles[i]->Object().Get<UIToggle>()) tab->UpdateTextContent(texts[i]);
    }
}
