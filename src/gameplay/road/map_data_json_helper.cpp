/*
 * Turns a queue of steps into records, carrying the heading of the step before along, since an
 * action depends on both. An empty queue gives a warning and an empty record.
 */
#include "gameplay/road/map_data_json_helper.h"

#include <cmath>

#include "base/console.h"
#include "data/game_state.h"
#include "engine/random.h"

namespace MapDataJSONHelper {

StageDataJSON GenarationMapDataToJSON(const std::deque<PlayerState>& paq) {
    if (paq.empty()) {
        Console::Warning("Player State Queue is empty!");
        return {};
    }
    StageDataJSON stage{.id = GameState::Get().curStage->id};
    MapType previous = MapType::NORMAL;
    for (const PlayerState& step : paq) {
        stage.map.push_back(
            {step.atTime, step.isSmall, GetActionValue(step, previous), GetCameraValue(step, paq.back().atTime)});
        previous = step.mapType;
    }
    return stage;
}

int GetActionValue(const PlayerState& p, MapType pre) {
    using enum MapType;
    // A jump wins over any turn. Otherwise, going back to UP counts as a turn against the old
    // heading: UP after RIGHTUP is a left turn, 1.
    if (p.isJump) return 3;
    if (p.mapType == LEFTUP || (p.mapType == UP && pre == RIGHTUP)) return 1;
    if (p.mapType == RIGHTUP || (p.mapType == UP && pre == LEFTUP)) return 2;
    return 0;
}

float GetCameraValue(const PlayerState& p, float totalTime) {
    if (!p.isCamera) return 0;
    const float angle = Random::Int(0, 2) == 0 ? -45.0f : 45.0f;
    // The first two sevenths turn by 45 degrees, the rest by 90: of 70 seconds, 19 gives 1 and 45
    // degrees, 20 gives 2 and 90.
    return std::floor(7 * p.atTime / totalTime) <= 1.5f ? angle : 2 * angle;
}

}  // namespace MapDataJSONHelper
