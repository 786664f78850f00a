// Builds all that a run is seen through: the world behind the menus, and the displays on the play panel.
#pragma once

class MapRegenaration;
class PlayerController;
class SceneObject;

struct PlayScene {
    // The player object's parent. It is built inactive.
    SceneObject& gameContent;
    // Taps count while it is active. It is built active.
    SceneObject& touchPanel;
    MapRegenaration& road;
    PlayerController& player;
};

// The pool, camera, backdrop, light, road and player become roots of the scene. The touch panel, progress bar, flying
// stars and praise go onto `playPanel`, which must fill its canvas; add the pause controls afterwards, above them.
// The caller supplies the PlayHost.
PlayScene BuildPlayScene(SceneObject& playPanel);
