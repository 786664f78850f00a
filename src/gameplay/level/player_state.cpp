/*
 * Converts headings to angles and angles to unit vectors on one scale, where left is 0 and up is
 * 90.
 */
#include "gameplay/level/player_state.h"

#include <cmath>

namespace {

constexpr float noHeading = -1;

}  // namespace

float PlayerState::GetRotate(MapType type) {
    switch (type) {
        case MapType::UP: return 90;
        case MapType::RIGHT: return 180;
        case MapType::DOWN: return -90;
        case MapType::LEFT: return 0;
        case MapType::LEFTUP: return 45;
        case MapType::RIGHTUP: return 135;
        default: return noHeading;
    }
}

Vec3 PlayerState::GetVelocity(MapType type) {
    const float degrees = GetRotate(type);
    return degrees == noHeading ? Vec3(0) : VelocityAt(degrees);
}

Vec3 PlayerState::VelocityAt(float degrees) {
    // Measured from straight up, which then comes out exact.
    const float fromUp = Radians(degrees - 90);
    // LEFTUP is 45 degrees, so `fromUp` is -45 and the result is about (-0.71, 0.71, 0).
    return {std::sin(fromUp), std::cos(fromUp), 0};
}
