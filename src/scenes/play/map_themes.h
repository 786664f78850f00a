// The looks of the road that a player can choose from.
#pragma once

#include <string>
#include <vector>

struct MapTheme {
    // The name of its skin in the road's `mapPrefabs`.
    std::string id;
    // For Sprite::Load: a scene of 300 by 400 units with rounded corners.
    std::string picture;
    // Zero for the one that is open from the start.
    int starsToUnlock = 0;
};

std::vector<MapTheme> MapThemes();
