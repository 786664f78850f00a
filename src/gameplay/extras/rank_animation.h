// A small display of a star rank. No screen shows it at present.
#pragma once

#include <array>

#include "engine/scene/scene_object.h"
#include "engine/scene/single_instance.h"

class Animator;

class RankAnimation : public Component, public SingleInstance<RankAnimation> {
public:
    // With the clips "Show" and "Hide".
    Ref<Animator> anim;
    // One object to each rank, from no star to three.
    std::array<Ref<SceneObject>, 4> stars;

    void Show(int rank, bool autoHide);
    void Hide();

protected:
    void OnCreate() override { BecomeInstance(); }
};
