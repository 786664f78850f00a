// Describes a road's turns as plain records, for export. The game itself doesn't use it.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "gameplay/level/player_state.h"

struct MapDataJSON {
    float time = 0;
    // 1 for a narrow step.
    int type = 0;
    // 1 turns left, 2 turns right, 3 jumps.
    int action = 0;
    // The degrees by which the camera turns.
    float camera = 0;
};

struct StageDataJSON {
    std::string id;
    std::vector<MapDataJSON> map;
};

namespace MapDataJSONHelper {

StageDataJSON GenarationMapDataToJSON(const std::deque<PlayerState>& paq);
int GetActionValue(const PlayerState& p, MapType pre);
float GetCameraValue(const PlayerState& p, float totalTime);

}  // namespace MapDataJSONHelper
