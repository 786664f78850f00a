// What the canvases show, as a player sees it.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

// Every active object on a canvas, from back to front.
std::vector<SceneObject*> ObjectsOnCanvases();

// "Popup/OkButton" names an OkButton anywhere below a Popup.
bool MatchesPath(const SceneObject& object, std::string_view path);
// All names from the root down.
std::string PathOf(const SceneObject& object);

Vec2 CenterOnCanvas(const SceneObject& object);
// Active, and not faded, shrunk, clipped or moved out of sight. Something else may lie over it.
bool IsShown(const SceneObject& object);
// Shown, with nothing that stops the pointer over its centre; a control must also be ready for a click there.
bool IsWithinReach(const SceneObject& object);
