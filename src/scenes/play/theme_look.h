// All that makes one map theme differ from another, and how the road's skin is made from it.
#pragma once

#include <string>
#include <vector>

#include "engine/render/particle_system.h"
#include "gameplay/road/map_prefab.h"
#include "scenes/play/road_paint.h"

struct DecorationLook {
    // The side of its square sprite, in world units.
    FloatRange size = 1;
    // What casts its shadow: a regular polygon with a corner at the top, across this share of the sprite.
    int corners = 4;
    Vec2 bulk{0.9f, 0.9f};
};

// What drifts through the air.
struct AirLook {
    // Discs without one.
    std::string sprite;
    std::vector<Color> colors;
    FloatRange size = 0.1f;
    // World units a second.
    Vec2 wind{0, 0};
};

struct ThemeLook {
    struct Mood {
        std::uint32_t background;
        std::uint32_t light;
    };

    // Its card shows the sprite "themes/<id>".
    std::string id;
    // Holds its tap marker, its jump pads, its emblem for the two ends and its two decorations.
    std::string folder;
    int starsToUnlock = 0;
    RoadLook road;
    // The colours that a run cycles through.
    std::vector<Mood> moods;
    DecorationLook decorations[2];
    AirLook air;
    Color perfectRing;
};

std::vector<ThemeLook> ThemeLooks();

// Its particles become a child of `air`.
MapPrefab BuildSkin(const ThemeLook& look, SceneObject& air);
