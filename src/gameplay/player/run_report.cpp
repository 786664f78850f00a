/*
 * Sends the start and the outcome of a run to analytics and counts them in both the stage's and
 * the player's totals. End picks one outcome by the stars of the run, and compares it with the
 * stage's rank from before.
 */
#include "gameplay/player/run_report.h"

#include "base/counting.h"
#include "data/game_state.h"
#include "gameplay/level/stars.h"
#include "gameplay/play_host.h"
#include "services/analytics/analytics_helper.h"

namespace RunReport {
namespace {

using LevelProcess = AnalyticsHelper::LevelProcess;

void Report(LevelProcess outcome, const std::string& event, const RunResult& result) {
    AnalyticsHelper::LevelProgression(outcome);
    AnalyticsHelper::LogTrack(event, result.stars, result.progressPercent, result.perfectPercent);
}

// The highest milestone strictly below the count: 31 plays give 30, exactly 30 give 20, and 5 or
// fewer give 0.
int MilestonePassed(std::int64_t plays) {
    for (const int milestone : {100, 50, 30, 20, 10, 5}) {
        if (plays > milestone) return milestone;
    }
    return 0;
}

}  // namespace

void Start(int checkpoint, float progressPercent) {
    Report(LevelProcess::level_start, "Start",
           {.stars = checkpoint, .progressPercent = static_cast<int>(progressPercent)});
    CountUp(GameState::Get().curStage->totalPlay);
    CountUp(GameState::Player().totalStart);
}

void End(const RunResult& result, float secondsPlayed) {
    Stage& stage = *GameState::Get().curStage;
    UserData& player = GameState::Player();
    const bool wasUnbeaten = stage.rank <= 1;

    if (result.stars >= allStars) {
        CountUp(stage.totalPlayEnd);
        // The rank is still the earlier one, so this is a repeat of a full completion.
        if (stage.rank == allStars) AnalyticsHelper::MostPopulatedTrack();
        if (wasUnbeaten) AnalyticsHelper::FirstUnlock(3);
        CountUp(player.totalEnd);
        Report(LevelProcess::level_end, "End", result);
    } else if (result.stars == 2) {
        CountUp(stage.totalPlayPass);
        if (wasUnbeaten) AnalyticsHelper::FirstUnlock(2);
        CountUp(player.totalPass);
        // Below two stars, a run counts as a failure only while the stage is unbeaten; otherwise
        // it adds nothing but its time.
        Report(LevelProcess::level_complete, "Pass", result);
    } else if (wasUnbeaten) {
        Report(LevelProcess::level_fail, "Fail", result);
        AnalyticsHelper::MostHardTrack(MilestonePassed(stage.totalPlay));
    }
    // Each run loses its fraction: 59.9 seconds add 59.
    player.totalTimePlay = SaturatingAdd(player.totalTimePlay, static_cast<std::int64_t>(secondsPlayed));
}

}  // namespace RunReport
