/*
 * Turns a few key points into a table with one level for each stage, and scales values by it. The
 * table is shared state: setup must run before getValueByStage, which otherwise warns and returns
 * 0, and getValueByPercent builds on that result.
 */
#include "gameplay/extras/game_difficult.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "base/console.h"
#include "base/number_format.h"
#include "base/shared_state.h"
#include "engine/geometry.h"

namespace {

struct DifficultyTable {
    std::vector<StageLevel> stageLevels;
    std::vector<float> difficultStage;
};

}  // namespace

std::array<float, 4> StageLevel::toInts() const {
    return {static_cast<float>(stage), level, static_cast<float>(easingMode), static_cast<float>(easingType)};
}

std::vector<float> StageLevel::convertToList(const std::vector<StageLevel>& levels) {
    std::vector<float> numbers;
    for (const StageLevel& point : levels) std::ranges::copy(point.toInts(), std::back_inserter(numbers));
    return numbers;
}

std::vector<StageLevel> StageLevel::convertFromList(const std::vector<float>& numbers) {
    std::vector<StageLevel> levels;
    // A trailing group of fewer than four numbers is ignored, so ten numbers give two points.
    for (std::size_t i = 0; i + 4 <= numbers.size(); i += 4) {
        const auto whole = [&](std::size_t field) { return static_cast<int>(numbers[i + field]); };
        levels.push_back({whole(0), static_cast<float>(whole(1)), EasingMode{whole(2)}, EasingType{whole(3)}});
    }
    return levels;
}

std::vector<float> StageDifficult::processStageLevel(const std::vector<StageLevel>& levels) {
    if (levels.empty()) return {};
    // The last point sets the size, which is why it must have the highest stage: a last stage of
    // 10 gives 11 values.
    std::vector<float> table(levels.back().stage + 1);
    for (std::size_t point = 1; point < levels.size(); ++point) {
        const StageLevel& from = levels[point - 1];
        const StageLevel& to = levels[point];
        table.at(from.stage) = from.level;
        table.at(to.stage) = to.level;
        for (int stage = from.stage + 1; stage < to.stage; ++stage) {
            const float share = static_cast<float>(stage - from.stage) / static_cast<float>(to.stage - from.stage);
            // From level 10 at stage 0 to level 20 at stage 4 with Linear easing, stage 1 has a
            // share of 0.25 and gets 12.5.
            table[stage] = Lerp(from.level, to.level, Easing::GetEasedStep(share, from.easingMode, from.easingType));
        }
    }
    return table;
}

void GameDifficult::setup(std::vector<StageLevel> stageLevels) {
    // The table is built before the points are moved away on the next line.
    std::vector<float> table = StageDifficult::processStageLevel(stageLevels);
    Shared<DifficultyTable>() = {std::move(stageLevels), std::move(table)};
}

float GameDifficult::getValueByStage(int stage, float valueMin, float valueMax, int countRound) {
    const auto& [stageLevels, table] = Shared<DifficultyTable>();
    if (table.empty()) {
        Console::Warning("Please run setup first!");
        return 0;
    }
    // Stages beyond either end take the value of the nearest end.
    const float level = table[std::clamp(stage, 0, static_cast<int>(table.size()) - 1)];
    // A table that is not empty implies at least one key point, so there is a maximum to take.
    const float highest = std::ranges::max(stageLevels, {}, &StageLevel::level).level;
    const double value = Lerp(valueMin, valueMax, highest == 0 ? 0 : level / highest);
    const double scale = std::pow(10.0, countRound);
    // In the default rounding mode halves go to the even neighbour, so 2.5 with no decimals
    // becomes 2.
    return static_cast<float>(std::nearbyint(value * scale) / scale);
}

std::vector<float> GameDifficult::getValueByPercent(int stage, float valueMin, float valueMax,
                                                    const std::vector<StageLevel>& stagePercent, int countRound) {
    const float value = getValueByStage(stage, valueMin, valueMax, countRound);
    Console::Log("valueByStage: " + ToText(value));
    const std::vector<float> shares = StageDifficult::processStageLevel(stagePercent);
    const float sum = std::accumulate(shares.begin(), shares.end(), 0.0f);
    std::vector<float> parts;
    // Shares of 0, 1 and 3 split a value of 8 into 2 and 6. A zero sum gives zeros instead of a
    // division by zero.
    for (std::size_t i = 1; i < shares.size(); ++i) parts.push_back(sum == 0 ? 0 : value * shares[i] / sum);
    return parts;
}
