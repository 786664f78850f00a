// A table of difficulty by stage, eased between key points. The game itself uses the level curves instead.
#pragma once

#include <array>
#include <vector>

#include "gameplay/extras/easing.h"

// The easing holds from this point to the next.
struct StageLevel {
    int stage = 0;
    float level = 0;
    EasingMode easingMode = EasingMode::INOUT;
    EasingType easingType = EasingType::Sine;

    std::array<float, 4> toInts() const;
    // Four numbers to a point. Reading them back keeps only their whole parts.
    static std::vector<float> convertToList(const std::vector<StageLevel>& levels);
    static std::vector<StageLevel> convertFromList(const std::vector<float>& numbers);
};

namespace StageDifficult {

// One value to each stage from 0 to that of the last point. The points ascend by stage.
std::vector<float> processStageLevel(const std::vector<StageLevel>& levels);

}  // namespace StageDifficult

namespace GameDifficult {

void setup(std::vector<StageLevel> stageLevels);
// `valueMax` at the highest key level; rounded to `countRound` decimals.
float getValueByStage(int stage, float valueMin, float valueMax, int countRound);
// That value, shared out over the stages of `stagePercent` from 1 on.
std::vector<float> getValueByPercent(int stage, float valueMin, float valueMax,
                                     const std::vector<StageLevel>& stagePercent, int countRound);

}  // namespace GameDifficult
