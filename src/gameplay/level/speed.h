// A song's speed counts world units a frame, at 60 frames a second, whatever the real frame rate.
#pragma once

#include <algorithm>
#include <cmath>

// What a run ever plays at, whatever a song, its record or the tuning say: the game's own levels, with room below
// them for a song that keeps beating the player. Much faster, the camera draws back until the avatar is a speck.
constexpr float slowestRunSpeed = 0.085f;
constexpr float fastestRunSpeed = 0.175f;

constexpr float UnitsPerSecond(float speed) {
    return speed * 60;
}

constexpr float SecondsToRun(float units, float speed) {
    return units / UnitsPerSecond(speed);
}

// A speed that is no number at all plays as the slowest.
inline float WithinRunSpeeds(float speed) {
    return std::isnan(speed) ? slowestRunSpeed : std::clamp(speed, slowestRunSpeed, fastestRunSpeed);
}
