// One step of the road: a straight piece, or a turn or jump that falls on a note.
#pragma once

#include <cstdint>

#include "engine/geometry.h"

// Steps are NORMAL, UP, LEFTUP or RIGHTUP. The other kinds only say what a tile shows.
enum class MapType : std::int32_t { END = -2, START, JUMP, NORMAL, UP, RIGHT, DOWN, LEFT, LEFTUP, RIGHTUP, SMALL };

struct PlayerState {
    MapType mapType = MapType::NORMAL;
    // A turn that keeps the heading and is followed by a gap.
    bool isJump = false;
    Vec3 point{};
    // The song time at which the avatar is on `point`.
    float atTime = 0;
    bool isStar = false;
    bool isSmall = false;
    // The camera turns once this step has been passed.
    bool isCamera = false;
    // Of a turn's tile in the road.
    int index = 0;

    bool IsTurn() const { return mapType > MapType::NORMAL; }

    // The unit direction of a heading; zero for any other kind.
    Vec3 GetVelocity() const { return GetVelocity(mapType); }
    static Vec3 GetVelocity(MapType type);
    // A heading in degrees clockwise from the left, so that up is 90; -1 for any other kind.
    float GetRotate() const { return GetRotate(mapType); }
    static float GetRotate(MapType type);

    // For any angle that counts as GetRotate does.
    static Vec3 VelocityAt(float degrees);
};
