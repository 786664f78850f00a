// All that makes one avatar differ from another, and how its character and its trail are built from that.
#pragma once

#include <string>

#include "engine/color.h"
#include "engine/geometry.h"

class SceneObject;

// Its sprites are "avatars/<id>" for the card, and the two layers of that picture, "<id>_body" and "<id>_part".
struct AvatarLook {
    // How the part moves: it lies under the body.
    enum class Motion { Sway, Flap, Spin, Flicker };
    // What the whole figure does in a jump.
    enum class Trick { Soar, Bank, Twirl, Swoop };

    struct Trail {
        // World units, at the avatar and at the far end.
        float startWidth = 0.26f;
        float endWidth = 0.26f;
        float seconds = 0.9f;
        // What it scatters along the way; nothing without a sprite.
        std::string sprite;
    };

    std::string id;
    int videosToUnlock = 0;
    Motion motion = Motion::Sway;
    // The whole beats of the part in one cycle of the running clip.
    int beats = 1;
    // Where the part is joined on: the share of the picture's height above its middle.
    float joint = 0;
    Trick trick = Trick::Soar;
    // Of the trail's two ends, and of the sparks.
    Color color;
    Color secondColor;
    Trail trail;
};

void BuildCharacter(SceneObject& object, const AvatarLook& look);
void BuildTrail(SceneObject& object, const AvatarLook& look);
