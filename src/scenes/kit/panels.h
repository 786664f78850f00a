// Screens, popups and menu bars, each with the animation that shows and hides it. All start hidden.
#pragma once

#include "engine/controls/scroll_rect.h"
#include "engine/render/particle_system.h"
#include "scenes/kit/controls.h"
#include "ui/panels/ui_animation.h"

using PanelRole = UIAnimation::NavigationType;

// Fades, and shows nothing itself. A shown panel rests on its anchors, so its place must have no offset.
UIAnimation& FadingPanel(SceneObject& parent, std::string name, PanelRole role = PanelRole::None,
                         const Place& place = Fill());
// Slides in from an edge of the screen, and out to it.
UIAnimation& SlidingPanel(SceneObject& parent, std::string name, PanelRole role, const Place& place,
                          UIAnimation::MovePosition edge);
// A fading panel with the backdrop, which hides and blocks all beneath it.
UIAnimation& ScreenPanel(SceneObject& parent, std::string name, PanelRole role = PanelRole::Navigation);

struct Popup {
    UIAnimation& panel;
    // A column, `Theme::popupInnerWidth` wide inside, as tall as what is built in it. Its labels size themselves.
    SceneObject& card;
};

// A card over a scrim that blocks all beneath it.
Popup PopupPanel(SceneObject& parent, std::string name);
// That card alone, which springs up whenever the panel shows.
SceneObject& PopupCard(UIAnimation& panel);
// In the top right corner of a popup's card.
Button& CloseButton(SceneObject& card, std::string name, Action onClick = {});

// The night sky and its drifting specks, which it gives. It stops the pointer.
ParticleSystem& Backdrop(SceneObject& parent);
// A backdrop that only hides the world, and lets the pointer through. It fades away when it is no longer wanted.
void Curtain(SceneObject& parent, std::string name, float closingSeconds, std::function<bool()> isWanted);
Image& Scrim(SceneObject& parent, Color color = Theme::scrim);
// A screen's title, with the way back at its left. Gives the button.
Button& TitleBar(SceneObject& screen, const std::string& titleKey, std::string backName, Action onBack = {});
// A clipped column that scrolls when it outgrows its place. Gives the column.
SceneObject& ScrollColumn(SceneObject& parent, std::string name, const Place& place, float spacing,
                          Padding padding = {});
