// The panels of one role that have animated, by object name, in the order in which they first did.
#pragma once

#include <functional>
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

    // A part that comes and goes like a screen or a popup, with tweens of its own, joins them here for as long as its
    // owner lives. Joining again changes nothing.
    void AddMovingPart(Component& owner, std::function<bool()> isMoving);
    // Whether a screen, a menu bar, a popup or such a part is on its way in or out. Toasts come and go by themselves,
    // and in play every praise is one, so they do not count.
    bool IsAnyMoving() const;

    PanelRegistry listNavigation;
    PanelRegistry listMenu;
    PanelRegistry listPopup;
    PanelRegistry listToast;

    Ref<UIAnimation> lastNavigate;
    Ref<UIAnimation> lastPopup;
    std::string screenMainName;
    std::string screenPopupName;

private:
    struct MovingPart {
        Ref<Component> owner;
        std::function<bool()> isMoving;
    };

    std::vector<MovingPart> movingParts;
};
