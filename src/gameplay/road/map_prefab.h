// A map skin: the templates, sprites and colours that a road is made from.
#pragma once

#include <string>
#include <vector>

#include "base/ref.h"
#include "engine/color.h"
#include "engine/scene/template.h"

class ParticleSystem;

struct MapPrefab {
    // Laying a road alters its pieces for good, so the pool drops whatever has this in its name afterwards. The
    // templates of the tile, the frame, the jump edge and the decorations must have it.
    static constexpr const char* pieceNameMark = "Map 0";

    // The id by which the player chooses it.
    std::string name;
    // The folder of its sprites.
    std::string path;

    Template childPrefab;                   // MapChild
    Template cornerPrefab;                  // MapCorner
    Template jumpPrefab;                    // MapJumpBorder
    std::vector<Template> trashObjPrefabs;  // TrashChild
    Template normalEfxPrefab;               // CircleEfx
    Template perfectEfxPrefab;              // CircleEfx

    // Of equal length.
    std::vector<Color> bgColors;
    std::vector<Color> lightColors;
    Ref<ParticleSystem> particle;

    // Its pools exist.
    bool isLoaded = false;

    // A trial of sprite loading: holds the second skin's sprites for ten seconds, or until `owner` is destroyed.
    static void Load(const Tracked& owner);
};
