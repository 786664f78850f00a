// A ring that spreads and fades where a turn was tapped, and then returns to the pool.
#pragma once

#include "engine/geometry.h"
#include "engine/scene/component.h"

class SpriteRenderer;

class CircleEfx : public Component {
public:
    float startSize = 1;
    float endSize = 2.5f;
    float totalTime = 1;
    // May be absent.
    Ref<SpriteRenderer> sprite;

    void Run(Vec3 pos);

protected:
    void OnDisable() override;
};
