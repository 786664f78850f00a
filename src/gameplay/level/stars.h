// A song's stars, and the measure by which the game goes easier on a player who lacks them.
#pragma once

#include "data/records/stage.h"

constexpr int allStars = 3;

// The stars that the song still lacks.
inline int AiRank(const Stage& stage) {
    return allStars - stage.rank;
}

// One for each play and each missing star.
inline float Setbacks(const Stage& stage) {
    return static_cast<float>(stage.totalPlay * AiRank(stage));
}
