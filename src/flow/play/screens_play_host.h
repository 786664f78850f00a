// Answers a run's needs with the game's screens.
#pragma once

#include "gameplay/play_host.h"

// Holds no state of its own: the answers come from the screens and shared helpers at each call, so
// the host needs no update when a screen changes.
class ScreensPlayHost : public PlayHost {
public:
    void AdvanceLoadingBar() override;
    std::vector<Template> AvatarTemplates() const override;
    std::vector<Template> TrailTemplates() const override;
    int SelectedAvatar() const override;
    void SetTouchPanelActive(bool active) override;
    void ShowInGameMenu() override;
    SceneObject* PlayCanvas() const override;
    void ReduceLife() override;
    void GamePause() override;
    void ShowGameOver(const RunResult& result) override;
};
