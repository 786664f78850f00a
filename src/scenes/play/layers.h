// The sorting orders of the world, from the back to the front.
#pragma once

namespace Layer {

enum : int {
    backdrop = -100,
    light,
    air,
    decoration,
    // Every piece of the road paints each of its coats in turn, which is what hides the joints.
    roadShadow,
    roadRim,
    roadSurface,
    roadPattern,
    tapMarker,
    jumpPad,
    avatarShadow,
    trail,
    star,
    ring,
    label,
    sparks,
    avatar,
    confetti,
};

}  // namespace Layer
