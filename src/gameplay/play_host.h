// All that a run needs from the screens around it.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "engine/scene/template.h"

struct RunResult {
    int score = 0;
    // The share of perfect taps, weighted by the progress.
    int perfectPercent = 0;
    int stars = 0;
    int progressPercent = 0;
    float musicSeconds = 0;
};

// Game flow adds its implementation anywhere in the scene; the object need not be active.
class PlayHost : public Component, public SingleInstance<PlayHost> {
public:
    // Throws when the scene has none.
    static PlayHost& Current() { return *Ref(instance()); }

    // Moves the loading bar on by its fixed step, while the road is built.
    virtual void AdvanceLoadingBar() = 0;

    // One trail to each avatar.
    virtual std::vector<Template> AvatarTemplates() const = 0;
    virtual std::vector<Template> TrailTemplates() const = 0;
    virtual int SelectedAvatar() const = 0;

    virtual void SetTouchPanelActive(bool active) = 0;
    // Hides the top menu and shows the in-game menu.
    virtual void ShowInGameMenu() = 0;
    // What a crash shakes. May be absent.
    virtual SceneObject* PlayCanvas() const = 0;

    virtual void ReduceLife() = 0;
    // Takes the pause that had to wait for a landing, or for the music to start.
    virtual void GamePause() = 0;
    virtual void ShowGameOver(const RunResult& result) = 0;

protected:
    // An override must call this.
    void OnCreate() override { BecomeInstance(); }
};
