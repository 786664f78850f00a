// The player's settings, and the popup about the game, which hides the diagnostic switch.
#pragma once

class GameUIManager;
class SceneObject;
struct GameServices;

void BuildSettings(SceneObject& ui, GameUIManager& manager, const GameServices& services);
