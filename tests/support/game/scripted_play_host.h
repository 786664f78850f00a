// Stands in for the screens around a run, and records what the run asks of them.
#pragma once

#include "gameplay/play_host.h"

class ScriptedPlayHost : public PlayHost {
public:
    void AdvanceLoadingBar() override { ++loadingSteps; }
    std::vector<Template> AvatarTemplates() const override { return avatars; }
    std::vector<Template> TrailTemplates() const override { return trails; }
    int SelectedAvatar() const override { return selectedAvatar; }
    void SetTouchPanelActive(bool active) override;
    void ShowInGameMenu() override {}
    SceneObject* PlayCanvas() const override { return playCanvas.Get(); }
    void ReduceLife() override { ++livesUsed; }
    void ShowGameOver(const RunResult& result) override { results.push_back(result); }

    // As the pause and resume buttons do.
    void GamePause() override;
    void GameResume();

    std::vector<Template> avatars;
    std::vector<Template> trails;
    int selectedAvatar = 0;
    Ref<SceneObject> playCanvas;

    int loadingSteps = 0;
    int livesUsed = 0;
    std::vector<RunResult> results;
};
