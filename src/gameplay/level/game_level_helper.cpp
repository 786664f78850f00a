/*
 * Turns a track's index into quotas for jumps, camera moves and narrow pieces, and picks the notes
 * that fill them. The Valid functions share one path: gather candidate times, work out a total
 * from the track's level, and let Select hand it out over the segments. Select gets its quotas
 * from GetMaxByPercent, which builds a rising ramp for each phase. The chain functions find fast
 * runs of notes, after which narrow pieces get a quota of their own.
 */
#include "gameplay/level/game_level_helper.h"

#include <algorithm>
#include <cmath>

#include "data/game_state.h"
#include "gameplay/level/stars.h"

namespace GameLevelHelper {
namespace {

constexpr std::array blockCurve{6.0f, 6.25f, 6.8f, 7.7f, 8.75f, 9.65f, 10.0f, 9.6f};
constexpr int tracksPerBlock = blockCurve.size();
constexpr float levelPerBlock = 3.4f;
constexpr int referenceTrack = 45;

constexpr std::array phaseSegments{6, 6, 8};
constexpr float chainGapInNotes = 2.2f;

struct State {
    bool isActive = false;
};

// Which segment takes a time that lies exactly between two.
enum class Boundary { Later, Earlier };

// Halves go to the even number.
float Round(float value) {
    return std::nearbyint(value);
}

// Within a segment the earliest candidates win. The result ascends as long as the candidates do.
Times Select(const Times& steps, const Times& candidates, float total, Boundary boundary, Counts* maxes = nullptr,
             Counts* valids = nullptr) {
    const Counts quotas = GetMaxByPercent(Round(total));
    const double width = SegmentSeconds(steps);
    Counts found(segmentCount);
    Times selected;
    for (int segment = 0; segment < segmentCount; ++segment) {
        const double from = segment * width;
        const double to = (segment + 1) * width;
        for (const double time : candidates) {
            const bool isInside = boundary == Boundary::Later ? from <= time && time < to : from < time && time <= to;
            // The count goes up before it is compared, so `valids` also includes the candidates
            // beyond the quota.
            if (isInside && ++found[segment] <= quotas[segment]) selected.push_back(time);
        }
    }
    if (maxes) *maxes = quotas;
    if (valids) *valids = found;
    return selected;
}

}  // namespace

bool& Active() {
    return Shared<State>().isActive;
}

double SegmentSeconds(const Times& stepNotesList) {
    // The float lies just above a twentieth, which keeps the last time inside the last segment.
    return stepNotesList.empty() ? 0 : stepNotesList.back() * static_cast<double>(0.05f);
}

// Compares exactly, so it finds only times copied unchanged from the same list, not ones computed
// again or narrowed to float.
bool Holds(const Times& times, double time) {
    return std::ranges::find(times, time) != times.end();
}

float GetLevelByIndex(int index) {
    index = std::max(index, 0);
    // The + 1 lets the last track of a block count the next block's step already: track 7 gets 3.6
    // + 3.4 = 7, and track 8 gets 3.4.
    const int blocks = (index + 1) / tracksPerBlock;
    return blockCurve[index % tracksPerBlock] - blockCurve[0] + static_cast<float>(blocks) * levelPerBlock;
}

float GetMaxValueByIndex(int index, float min, float max) {
    // Track 45 has level 3.65 + 5 * 3.4 = 20.65. For 12 to 48, track 5 with level 3.65 gets 36 *
    // 3.65 / 20.65 + 12 = 18.4 before scaling. Later tracks can go beyond `max`.
    const float value = (max - min) * GetLevelByIndex(index) / GetLevelByIndex(referenceTrack) + min;
    return value * GameState::Config().levelScale;
}

std::array<float, 3> GetDeltaLevels() {
    return {14.25f, 28.5f, 57};
}

float GetAutoCorrect(int trackIndex) {
    return GetLevelByIndex(trackIndex) * 0.1f + 2.5f;
}

// Fills the ramp from its end in layers, each adding one to the last `layer` entries. For 5 over 6
// entries, a layer of 3 and then one of 2 give 0, 0, 0, 1, 2, 2. A fraction left over still costs
// a whole layer.
Counts GetValuePerStep(float maxValue, int step) {
    Counts ramp(std::max(step, 0));
    if (ramp.empty()) return ramp;
    // At these caps the widest layer is 6 entries for a ramp of 6 and 8 for a ramp of 8, so both
    // still fit.
    const float cap = step > 6 ? 36 : 18;
    for (float left = std::min(maxValue, cap); left > 0;) {
        int layer = 1;
        while (static_cast<float>(layer * (layer + 1)) / 2 < left) ++layer;
        for (int fromEnd = 1; fromEnd <= layer; ++fromEnd) ++ramp[std::max(step - fromEnd, 0)];
        left -= static_cast<float>(layer);
    }
    return ramp;
}

Counts GetMaxByPercent(float max) {
    Counts quotas;
    for (std::size_t phase = 0; phase < phaseSegments.size(); ++phase) {
        const Counts ramp = GetValuePerStep(GetDeltaLevels()[phase] * max * 0.01f, phaseSegments[phase]);
        quotas.insert(quotas.end(), ramp.begin(), ramp.end());
    }

    // The ramps round up, so the earlier segments give way.
    int sum = 0;
    for (auto quota = quotas.rbegin(); quota != quotas.rend(); ++quota) {
        // For 20 the three ramps hold 3 + 6 + 12 = 21. Counted from the back, the sum reaches 20
        // with the sixth segment's 2, and the 1 before it is dropped.
        if (static_cast<float>(sum + *quota) > max) *quota = 0;
        sum += *quota;
    }
    return quotas;
}

Times GetJumpValid(const Times& stepNotesList, const Times& ignores, int trackIndex, float minJumpTime,
                   Counts* jumpMaxes, Counts* jumpValids) {
    Times candidates;
    for (std::size_t i = 1; i < stepNotesList.size(); ++i) {
        const double takeOff = stepNotesList[i - 1];
        const double next = stepNotesList[i];
        // A narrow piece is listed by the time at its end, so checking `next` keeps a jump from
        // leading over one.
        if (takeOff > 0 && next - takeOff >= minJumpTime && !Holds(ignores, next)) candidates.push_back(takeOff);
    }
    const float total = GetMaxValueByIndex(trackIndex, 12, 48);
    return Select(stepNotesList, candidates, total, Boundary::Later, jumpMaxes, jumpValids);
}

Times GetCameraValid(const Times& stepNotesList, int trackIndex) {
    // Needed before the candidates are taken, since they start at the second time.
    if (stepNotesList.empty()) return {};
    const Stage& stage = *GameState::Get().curStage;
    const auto fewest = static_cast<float>(GameState::Config().levelCamMin);
    const auto most = static_cast<float>(GameState::Config().levelCamMax);

    // A song that keeps beating the player holds its camera stiller.
    const float relief = Setbacks(stage) / 10;
    // With limits of 10 and 20 and a relief of 2.5, the cap is 17. It never drops below `fewest`.
    const float cap = std::floor(std::max(std::min(most - relief, most), fewest));
    const Times candidates(stepNotesList.begin() + 1, stepNotesList.end());
    return Select(stepNotesList, candidates, GetMaxValueByIndex(trackIndex, fewest, cap), Boundary::Later);
}

Times GetSmallValid(const Times& stepNotesList, const Times& ignore, int trackIndex, float minSmallTime,
                    Counts* smallMaxes, Counts* smallValids) {
    Times candidates;
    for (std::size_t i = 1; i < stepNotesList.size(); ++i) {
        const double from = stepNotesList[i - 1];
        // Skips the piece that starts where an ignored one ends. The ignored piece itself may be
        // picked again.
        if (stepNotesList[i] - from >= minSmallTime && !Holds(ignore, from)) candidates.push_back(stepNotesList[i]);
    }
    const float total = GetMaxValueByIndex(trackIndex, 0, 18);
    return Select(stepNotesList, candidates, total, Boundary::Earlier, smallMaxes, smallValids);
}

std::vector<Times> GetNoteChains(const Times& stepNotesList, float msPerNote) {
    std::vector<Times> chains;
    for (const double time : stepNotesList) {
        // At 0.1 s per note a gap above 0.22 s starts a new chain, so 1, 1.2, 1.4, 2 gives one
        // chain of three, and the lone 2 is removed.
        if (chains.empty() || time - chains.back().back() > chainGapInNotes * msPerNote) chains.emplace_back();
        chains.back().push_back(time);
    }
    std::erase_if(chains, [](const Times& chain) { return chain.size() < 2; });
    return chains;
}

FastRuns FindFastRuns(const Times& stepNotesList, float msPerNote) {
    FastRuns runs;
    for (const Times& chain : GetNoteChains(stepNotesList, msPerNote)) {
        if (chain.size() <= 2) continue;
        runs.ends.push_back(chain.back());
        runs.extraNotes += static_cast<int>(chain.size()) - 2;
    }
    return runs;
}

Times GetSmallAtChainValid(const Times& stepNotesList, int trackIndex, double minSmallTime, float msPerNoteByDefault,
                           float msPerNoteByPlayer) {
    const FastRuns runs = FindFastRuns(stepNotesList, msPerNoteByDefault);
    Times candidates;
    for (std::size_t i = 1; i < stepNotesList.size(); ++i) {
        const double from = stepNotesList[i - 1];
        // Only the piece right after a fast run qualifies, and only if it lasts long enough.
        if (stepNotesList[i] - from >= minSmallTime && Holds(runs.ends, from)) candidates.push_back(stepNotesList[i]);
    }

    const float pace = 0.044999994f / msPerNoteByPlayer;
    const float weight = pace * pace * 150;
    // The pace counts to the fourth power. At 0.18 s per note it is 0.25 and the weight 9.4, so 10
    // extra notes give 8.8, rounded to 9.
    const float atFullLevel = Round(weight * (weight * static_cast<float>(runs.extraNotes)) * 0.01f);
    return Select(stepNotesList, candidates, atFullLevel * GetMaxValueByIndex(trackIndex, 0, 1), Boundary::Earlier);
}

}  // namespace GameLevelHelper
