// The pieces that finish off a tile: the frame of a narrow stretch, and the far edge of a gap.
#pragma once

#include "engine/scene/scene_object.h"

class MapCorner : public Component {
public:
    // The caps at the two ends. The first child of each has a SpriteRenderer.
    Ref<SceneObject> bottom;
    Ref<SceneObject> top;

    void SetSize(float size);
};

// Lies on the jump's point.
class MapJumpBorder : public Component {
public:
    // Has a SpriteRenderer.
    Ref<SceneObject> child;

    void SetSize(float size);
};
