// The bar that shows how far the run has come.
#pragma once

#include "engine/scene/scene_object.h"

class Slider;

class ProcessSliderHelper : public Component {
public:
    // From 0 to 100.
    Ref<Slider> slider;
    // Where the flying stars land.
    Ref<SceneObject> sliderHandle;

    void SetValue(float val);
};
