// The sprites of the skin in use, sorted by what their names contain.
#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"

struct MapSprites {
    static MapSprites& Current();
    // Does nothing for the folder that is already loaded.
    static void Load(const std::string& folder);

    // All three give the absent sprite for an empty set.
    static Sprite AtMost(const std::vector<Sprite>& set, int index);
    Sprite NextStraight();
    Sprite AnyNarrow() const;

    std::string currentSpriteName;
    std::vector<Sprite> allSprites;

    std::vector<Sprite> normalSprites;  // "<folder>_normal"
    std::vector<Sprite> connerSprites;  // "conner": up to left, left to up, up to right, right to up
    std::vector<Sprite> trashSprites;   // "trash"
    std::vector<Sprite> smallSprites;   // "small_center"
    Sprite startSprites;                // "<folder>_start"
    Sprite actionSprites;               // "action"
    Sprite jumpStartSprites;            // "jump_start"
    Sprite jumpEndSprites;              // "jump_end"
    Sprite smallStartSprites;           // "small_start"
    Sprite smallEndSprites;             // "small_end"

    // The straight sprites handed out so far, over all roads.
    std::size_t normalRoadCount = 0;
};
