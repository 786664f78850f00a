/*
 * Turns the share of a tween's time into the share of its way, by one formula for each curve.
 */
#include "engine/tween/ease.h"

#include <cmath>

#include "engine/geometry.h"

float Eased(Ease ease, float share) {
    constexpr float overshoot = 1.7f;
    const float rest = 1 - share;
    switch (ease) {
        case Ease::Linear: return share;
        case Ease::InQuad: return share * share;
        case Ease::OutQuad: return 1 - rest * rest;
        case Ease::InCubic: return share * share * share;
        case Ease::OutCubic: return 1 - rest * rest * rest;
        case Ease::InOutSine: return (1 - std::cos(share * pi)) / 2;
        // Passes 1 before it settles: a share of 0.5 gives 1 + 0.25 * (1.7 - 1.35) = 1.0875.
        case Ease::OutBack: return 1 + rest * rest * (overshoot - (overshoot + 1) * rest);
    }
    return share;
}
