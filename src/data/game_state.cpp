/*
 * Answers questions about scoring, stars and time from the shared player record and tuning.
 */
#include "data/game_state.h"

#include <algorithm>

#include "base/counting.h"

int GameState::GetBonusByRange(float range) {
    const auto& bands = Config().pointBonus;
    // The search runs from the back, so of several bands that reach far enough the last one listed
    // wins.
    const auto band = std::find_if(bands.rbegin(), bands.rend(), [&](const PointBonus& b) { return b.range >= range; });
    return band != bands.rend() ? band->score : 0;
}

float GameState::GetTimeLevelPerStarPoint(double progress) {
    constexpr float pastTheLastStar = 100;
    GameConfig& config = Config();
    // An emptied list is refilled from the defaults, and the refill stays in the shared tuning.
    if (config.minTimePerNoteLevel.empty()) config.minTimePerNoteLevel = GameConfig().minTimePerNoteLevel;
    for (std::size_t i = 0; i < std::min(config.pointStar.size(), config.minTimePerNoteLevel.size()); ++i) {
        // A progress equal to a star's mark belongs to the next step: with the defaults, 29 gives
        // 50 and 30 gives 85.
        if (progress < config.pointStar[i]) return static_cast<float>(config.minTimePerNoteLevel[i]);
    }
    return pastTheLastStar;
}

int GameState::TotalStars() {
    std::int64_t stars = 0;
    for (const StagePtr& stage : Player().stages) stars += std::clamp(stage->rank, 0, allStars);
    return Saturated<int>(stars);
}

TimeSpan GameState::TimeSpanFromFirstOpen() {
    return DateTime::Now() - DateTime(Player().firstTimeOpen);
}
