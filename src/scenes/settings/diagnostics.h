// The developers' screen, reached from the settings while the diagnostic switch is on, and the log over the game.
#pragma once

class GameUIManager;
class PlayerController;
class SceneObject;
struct GameServices;

// The settings must have been built.
void BuildDiagnostics(SceneObject& ui, GameUIManager& manager, const GameServices& services, PlayerController& player);
