// The parts that the avatar screen and the theme screen share.
#pragma once

#include "engine/render/animator.h"
#include "scenes/kit/panels.h"

struct SelectionScreen {
    UIAnimation& panel;
    Button& back;
    // Lays the cards out, and keeps one of their toggles on.
    SceneObject& grid;
    // Below the cards, for the buttons.
    SceneObject& footer;
};

// Its objects are named after `subject`: "AvatarScreen", "AvatarBackButton".
SelectionScreen BuildSelectionScreen(SceneObject& layer, const std::string& subject, int columns, Vec2 cellSize);

Toggle& CardToggle(SceneObject& grid, std::string name);
// Makes the object hop when that trigger is set.
Animator& HopOnTrigger(SceneObject& object, std::string trigger, float swell);
// Draws the asterisk of a price as a star.
Text& WithStarIcon(Text& label);
