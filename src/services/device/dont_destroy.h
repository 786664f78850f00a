// Keeps its object alive across scene loads.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

class DontDestroy : public Component {
    void OnStart() override { Scenes::KeepAcrossScenes(Object()); }
};
