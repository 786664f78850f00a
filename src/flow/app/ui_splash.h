// The splash scene's loader: it brings in the main scene while a bar and a mask fill.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

class Image;
class Slider;
class Text;

// Each display element may be absent. Its root object is destroyed once the main scene has taken over.
class UISplash : public Component {
public:
    int sceneIndex = 1;
    Scenes::LoadMode loadMode = Scenes::LoadMode::Single;
    // The share of the bar that follows the engine's progress.
    float loadingScale = 0.75f;
    // From 0 to 100.
    Ref<Slider> loadingBar;
    Ref<Image> imageMask;
    Ref<Text> loadingStatus;

private:
    void OnCreate() override;

    Task LoadMainScene();
    void ShowProgress(float share);
    void ClearStatus();
};
