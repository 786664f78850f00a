// The connector between two song cards: it lays its own rectangle from one point to the other.
#pragma once

#include "engine/scene/scene_object.h"

// Its rectangle runs along its x axis, and has no size while a point is missing.
class LineRectScript : public Component {
public:
    float width = 4;
    float length = 0;
    Ref<SceneObject> pointFrom;
    Ref<SceneObject> pointTo;

private:
    void OnAfterUpdate() override;
};
