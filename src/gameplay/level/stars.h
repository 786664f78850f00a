// A song's stars, and the measure by which the game goes easier on a player who lacks them.
#pragma once

#include <algorithm>

#include "data/records/stage.h"

// The stars that the song still lacks.
inline int AiRank(const Stage& stage) {
    return allStars - std::clamp(stage.rank, 0, allStars);
}

// One for each play and each missing star.
inline float Setbacks(const Stage& stage) {
    return static_cast<float>(std::max<std::int64_t>(stage.totalPlay, 0)) * static_cast<float>(AiRank(stage));
}
