// An avatar's picture and its shadow, and the clips that move the two together.
#pragma once

#include "engine/scene/scene_object.h"
#include "scenes/play/avatar_look.h"

class DefaultCharacter;
class ParticleSystem;

class AvatarFigure : public Component {
public:
    // Gives the character its body, its shadow and its animator.
    AvatarFigure(DefaultCharacter& character, AvatarLook look);

private:
    struct Pose {
        // From 0 on the road to 1 at the top of a jump.
        float height = 0;
        float scale = 1;
        Vec3 euler{};
        // In cycles of the part's motion.
        float beat = 0;
        // How far the part moves, as a share of its full swing.
        float vigour = 1;
    };

    struct Layers {
        Ref<SceneObject> whole;
        Ref<SceneObject> part;
    };

    Layers AddLayers(SceneObject& parent, int layer, Color tint) const;
    void AddClips();
    void AddClip(const char* name, float length, const char* next, Pose (AvatarFigure::*poseAt)(float) const);

    // Each takes the share of its clip.
    Pose Idle(float share) const;
    Pose Move(float share) const;
    Pose Jump(float share) const;
    Pose Fall(float share) const;
    Pose Die(float share) const;
    Pose Cheer(float share) const;

    void OnUpdate() override;
    void Crash();
    void Strike(const Pose& pose);
    void MovePart(SceneObject& part, const Pose& pose) const;

    DefaultCharacter& character;
    AvatarLook look;
    Layers figure;
    Layers shadow;
    Ref<SceneObject> shadowPlace;
    Ref<ParticleSystem> shockWave;
};
