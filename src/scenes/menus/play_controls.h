// What lies over a run: the way out before it starts, the pause button, and the paused screen.
#pragma once

class GameUIManager;
class PlayerController;
class SceneObject;

// The manager's play panel must have been built.
void BuildPlayControls(SceneObject& ui, GameUIManager& manager, const PlayerController& player);
