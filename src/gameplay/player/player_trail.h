// The line behind the avatar, from a start or a landing to the next jump.
#pragma once

#include <array>

#include "engine/color.h"
#include "engine/scene/component.h"

class TrailRenderer;

class PlayerTrail : public Component {
public:
    // The one on the same object, unless set.
    Ref<TrailRenderer> trail;
    bool isKilled = false;

    // Leaves it where it is, and returns it to the pool: at once, or when it has had time to fade.
    void Kill(bool immediately);
    // From the avatar's end to the far one, where it fades out.
    void SetColor(std::array<Color, 2> col);
    void Clear();

protected:
    void OnCreate() override;
    void OnEnable() override { isKilled = false; }
    void OnDisable() override;
};

class DefaultTrail : public PlayerTrail {};
