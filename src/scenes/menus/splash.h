// The game's name and kite: first as a scene of its own, then as the panel that covers start-up.
#pragma once

class SceneObject;
class UIAnimation;

void BuildSplashScene();
// Shown from the start, so that it takes over from the splash scene unnoticed.
UIAnimation& BuildSplashPanel(SceneObject& ui);
