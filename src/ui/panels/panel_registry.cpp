/*
 * Keeps track of the panels that have played, one list per role, and answers which of them is in a
 * given state. UIAnimation::Play finds the list through Of and adds itself; the UI root then uses
 * the lists to hide panels. IsAnyMoving joins three of the lists with the moving parts that other
 * components have registered.
 */
#include "ui/panels/panel_registry.h"

#include <algorithm>

#include "engine/scene/scene_object.h"

void PanelRegistry::Add(UIAnimation& panel) {
    const std::string& name = panel.Object().name;
    if (std::ranges::find(entries, name, &Entry::name) == entries.end()) entries.push_back({name, panel});
}

UIAnimation* PanelRegistry::Find(std::string_view name) const {
    const auto entry = std::ranges::find(entries, name, &Entry::name);
    // Null stands both for an unknown name and for a panel that has been destroyed.
    return entry == entries.end() ? nullptr : entry->panel.Get();
}

std::vector<Ref<UIAnimation>> PanelRegistry::Panels() const {
    // A copy, so a caller can go through it over several frames while newly played panels are
    // added to the entries.
    std::vector<Ref<UIAnimation>> panels;
    for (const Entry& entry : entries) {
        if (entry.panel) panels.push_back(entry.panel);
    }
    return panels;
}

UIAnimation* PanelRegistry::FirstIn(UIAnimation::State state) const {
    for (const Entry& entry : entries) {
        if (entry.panel && entry.panel->state == state) return entry.panel.Get();
    }
    return nullptr;
}

UIAnimation* PanelRegistry::FirstNotHidden() const {
    for (const Entry& entry : entries) {
        if (entry.panel && entry.panel->state != UIAnimation::State::IsHide) return entry.panel.Get();
    }
    return nullptr;
}

PanelRegistry* PanelRegistries::Of(UIAnimation::NavigationType role) {
    switch (role) {
        case UIAnimation::NavigationType::Navigation: return &listNavigation;
        case UIAnimation::NavigationType::Menu: return &listMenu;
        case UIAnimation::NavigationType::Popup: return &listPopup;
        case UIAnimation::NavigationType::Toast: return &listToast;
        case UIAnimation::NavigationType::None: break;
    }
    return nullptr;
}

void PanelRegistries::AddMovingPart(Component& owner, std::function<bool()> isMoving) {
    // Parts of destroyed owners are dropped at each joining, which keeps the list from growing as
    // owners come and go.
    std::erase_if(movingParts, [](const MovingPart& part) { return !part.owner; });
    // A part is known by its owner alone: a second function from the same owner is ignored and the
    // first stays.
    const bool isKnown =
        std::ranges::any_of(movingParts, [&owner](const MovingPart& part) { return part.owner.Get() == &owner; });
    if (!isKnown) movingParts.push_back({owner, std::move(isMoving)});
}

bool PanelRegistries::IsAnyMoving() const {
    using State = UIAnimation::State;
    if (listNavigation.FirstIn(State::IsAnimation) || listMenu.FirstIn(State::IsAnimation) ||
        listPopup.FirstIn(State::IsAnimation)) {
        return true;
    }
    // The owner is tested first, because isMoving may reach into an owner that no longer exists.
    return std::ranges::any_of(movingParts, [](const MovingPart& part) { return part.owner && part.isMoving(); });
}
