// The panels of one role that have animated, by object name, in the order in which they first did.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/panels/ui_animation.h"

class PanelRegistry {
public:
    // The first panel of a name keeps it.
    void Add(UIAnimation& panel);

    // These leave out panels that have been destroyed.
    UIAnimation* Find(std::string_view name) const;
    std::vector<Ref<UIAnimation>> Panels() const;
    UIAnimation* FirstIn(UIAnimation::State state) const;
    UIAnimation* FirstNotHidden() const;

private:
    struct Entry {
        std::string name;
        Ref<UIAnimation> panel;
    };

    std::vector<Entry> entries;
};

struct PanelRegistries {
    // None for the role `None`.
    PanelRegistry* Of(UIAnimation::NavigationType role);

    PanelRegistry listNavigation;
    PanelRegistry listMenu;
    PanelRegistry listPopup;
    PanelRegistry listToast;

    Ref<UIAnimation> lastNavigate;
    Ref<UIAnimation> lastPopup;
    std::string screenMainName;
    std::string screenPopupName;
};
