/*
 * Turns a song's notes into the list of road steps. Notes that come too close are dropped, a
 * lead-in and a closing time are added, the special steps are selected, and LaySteps writes two
 * states for each time after the first. BeginGeneration has to run before any of this, because it
 * sets the minimum speed from which DefaultSpeed and the gap limits follow. The analysis functions
 * reuse the same helpers to log or describe a song.
 */
#include "gameplay/level/midi_to_game.h"

#include <algorithm>
#include <functional>
#include <random>

#include <fmt/format.h>

#include "base/console.h"
#include "base/number_format.h"
#include "data/game_state.h"
#include "engine/random.h"
#include "gameplay/level/game_level_helper.h"
#include "gameplay/level/speed.h"

namespace MidiToGame {
namespace {

using GameLevelHelper::Holds;
using GameLevelHelper::Times;
using Steps = std::vector<PlayerState>;
// Draws a number below its argument.
using Dice = std::function<int(int)>;

constexpr double leadInSeconds = 1;
constexpr double closingSeconds = 2;
constexpr float shortestNarrowUnits = 3;

// Holds until the first generation sets its own minimum speed.
struct State {
    float minSpeed = 0.12f;
};

struct SpecialSteps {
    Times cameras;
    Times narrows;
    Times jumps;
};

// The smallest gap starts near that of the slowest speed, and tightens to one world unit as the song goes on.
Times KeepPlayableNotes(const std::vector<NoteData>& notes, float playerSpeed) {
    const float current = SecondsToRun(1, playerSpeed);
    const float slowest = SecondsToRun(1, MinSpeed());
    Times kept;
    for (const NoteData& note : notes) {
        const double time = note.atTime;
        // Measured from the last note kept, not the last one seen, so a dropped note does not
        // shorten the next gap.
        const double gap = time - (kept.empty() ? 0 : kept.back());
        const float percent = GameState::GetTimeLevelPerStarPoint(time * 100 / notes.back().atTime);
        // If one unit takes 0.2 s at the slowest speed and 0.1 s at the current one, a percentage
        // of 50 asks for more than 0.15 s.
        if (gap > slowest + percent * (current - slowest) * 0.01f && time > noteTimeBegin) {
            kept.push_back(time);
            continue;
        }
        Console::Warning(fmt::format("Note: {} - {} - {}\ndefault: {}   current: {}", kept.size(),
                                     FormatNumber(time, "#0.000"), FormatNumber(gap, "#0.000"),
                                     FormatNumber(SecondsToRun(1, DefaultSpeed()), "0.000"),
                                     FormatNumber(current, "0.000")));
    }
    return kept;
}

// Unlike KeepPlayableNotes, uses one fixed gap throughout. With 0.2, the times 1, 1.1, 1.3 keep 1
// and 1.3, because the gap of 0.3 is measured from 1.
Times KeepNotesApart(const std::vector<NoteData>& notes, float smallestGap) {
    Times kept;
    for (const NoteData& note : notes) {
        if (note.atTime - (kept.empty() ? 0 : kept.back()) > smallestGap) kept.push_back(note.atTime);
    }
    return kept;
}

Times WithLeadInAndClosing(Times times) {
    if (times.empty()) return times;
    // The times 3 and 5 become 2, 3, 5, 7. An empty list stays empty, and LaySteps then lays no
    // steps.
    times.insert(times.begin(), times.front() - leadInSeconds);
    times.push_back(times.back() + closingSeconds);
    return times;
}

// The order matters: the narrow pieces after fast runs come first, the other narrow ones are
// chosen around them, and the jumps then avoid both. Camera moves depend on none of these.
SpecialSteps SelectSpecialSteps(const Times& times, int trackIndex, float playerSpeed, float minSmallTime) {
    SpecialSteps special;
    special.cameras = GameLevelHelper::GetCameraValid(times, trackIndex);
    special.narrows = GameLevelHelper::GetSmallAtChainValid(
        times, trackIndex, minSmallTime, SecondsToRun(1, DefaultSpeed()), SecondsToRun(1, playerSpeed));
    const Times others = GameLevelHelper::GetSmallValid(times, special.narrows, trackIndex, minSmallTime);
    // The joined list is no longer sorted and may hold a time twice. Neither matters to Holds,
    // which is all it is used for.
    special.narrows.insert(special.narrows.end(), others.begin(), others.end());
    // The stretch must be one unit longer than the jump itself at the player's speed.
    const float minJumpTime = SecondsToRun(jumpDistance + 1, playerSpeed);
    special.jumps = GameLevelHelper::GetJumpValid(times, special.narrows, trackIndex, minJumpTime);
    return special;
}

// A diagonal always leads back to straight up, and a jump keeps the heading.
MapType NextHeading(MapType heading, bool isJump, const Dice& dice) {
    std::vector choices{MapType::UP, MapType::LEFTUP, MapType::RIGHTUP};
    if (heading == MapType::RIGHTUP) std::erase(choices, MapType::LEFTUP);
    if (heading == MapType::LEFTUP) std::erase(choices, MapType::RIGHTUP);
    if (!isJump) std::erase(choices, heading);
    // Drawn for a jump too, though the pick is then unused, so each call takes exactly one number
    // from the dice.
    const MapType pick = choices[dice(static_cast<int>(choices.size()))];
    return isJump ? heading : pick;
}

// The lead-in time only counts towards the selections; the road starts with the straight piece to the first note.
Steps LaySteps(const Times& times, const SpecialSteps& special, const Dice& dice) {
    Steps steps;
    MapType heading = MapType::UP;
    for (std::size_t i = 1; i < times.size(); ++i) {
        const auto atTime = static_cast<float>(times[i]);
        // Looked up with the double, since the float in `atTime` might no longer equal the
        // selected time.
        const bool isJump = Holds(special.jumps, times[i]);
        heading = NextHeading(heading, isJump, dice);
        // Two states share each time: this one carries the narrow flag of the piece that ends at
        // the note, and the next the heading, jump and camera move that begin there. Three times
        // therefore give four states.
        steps.push_back({.atTime = atTime, .isSmall = Holds(special.narrows, times[i])});
        steps.push_back(
            {.mapType = heading, .isJump = isJump, .atTime = atTime, .isCamera = Holds(special.cameras, times[i])});
    }
    return steps;
}

void LogSteps(const Steps& steps, float playerSpeed) {
    if (!steps.empty()) Console::Log("remove: 1   " + ToText(steps.front().atTime));
    const auto count = [&steps](bool PlayerState::*flag) { return std::ranges::count(steps, true, flag); };
    Console::Log(fmt::format("----[Game Level] NEWEST Level: {}  SPEED: {}  SMALL: {}  JUMP: {}  CAM: {}",
                             GameState::Get().curTrack->level, FormatNumber(playerSpeed, "0.000"),
                             count(&PlayerState::isSmall), count(&PlayerState::isJump), count(&PlayerState::isCamera)));
}

// Changes state that outlives the call: the minimum speed, the active flag that CameraFollow also
// reads, and the shared config.
void BeginGeneration(float minSpeed) {
    Shared<State>().minSpeed = minSpeed;
    GameLevelHelper::Active() = true;
    GameState::Config().minDistanceForSmallRoad = shortestNarrowUnits;
}

// The smallest gap between the times, and how many gaps are hard to tap.
std::string DescribeGaps(const Times& times) {
    constexpr double hardGapSeconds = 0.195;
    // Also the value printed when there are no times at all.
    double smallest = 100;
    int hard = 0;
    for (std::size_t i = 0; i < times.size(); ++i) {
        // The first gap is counted from the start of the song.
        const double gap = times[i] - (i == 0 ? 0 : times[i - 1]);
        smallest = std::min(smallest, gap);
        hard += gap < hardGapSeconds;
    }
    return fmt::format("\t{}\t{}", ToText(smallest), hard);
}

std::string DescribeSegments(const Times& times) {
    const double width = GameLevelHelper::SegmentSeconds(times);
    std::string line;
    for (int segment = 0; segment < GameLevelHelper::segmentCount; ++segment) {
        // Both ends are excluded, so a time exactly on a boundary is counted in neither segment,
        // unlike in the selection.
        const auto isInside = [&](double time) { return segment * width < time && time < (segment + 1) * width; };
        line += fmt::format("\t{}", std::ranges::count_if(times, isInside));
    }
    return line;
}

std::string DescribeChains(const Times& times) {
    const float unitSeconds = SecondsToRun(1, DefaultSpeed());
    const auto chains = GameLevelHelper::GetNoteChains(times, unitSeconds);
    const auto longerThan = [&chains](std::size_t length) {
        return std::ranges::count_if(chains, [length](const Times& chain) { return chain.size() > length; });
    };

    const auto runs = GameLevelHelper::FindFastRuns(times, unitSeconds);
    int narrows = 0;
    int narrowsAfterChain = 0;
    for (std::size_t i = 1; i < times.size(); ++i) {
        if (times[i] - times[i - 1] < SecondsToRun(shortestNarrowUnits, DefaultSpeed())) continue;
        // Raises whichever counter the condition picks: long gaps right after a fast run are
        // counted apart from the others.
        ++(Holds(runs.ends, times[i - 1]) ? narrowsAfterChain : narrows);
    }
    return fmt::format("\t{}\t{}\t{}\t{}\t{}\t{}", runs.extraNotes, longerThan(4), longerThan(8), longerThan(14),
                       narrows, narrowsAfterChain);
}

}  // namespace

float MinSpeed() {
    return Shared<State>().minSpeed;
}

float DefaultSpeed() {
    // Follows the minimum speed of the latest generation, so the result can differ from one song
    // to the next.
    return (maxSpeed + MinSpeed()) / 2;
}

Steps MidiToStepsCodev1(const std::vector<NoteData>& noteData, int trackIndex, float playerSpeed, float minSpeed) {
    BeginGeneration(minSpeed);
    const Times times = WithLeadInAndClosing(KeepPlayableNotes(noteData, playerSpeed));
    const float minSmallTime = SecondsToRun(shortestNarrowUnits, DefaultSpeed());
    const SpecialSteps special = SelectSpecialSteps(times, trackIndex, playerSpeed, minSmallTime);
    Steps steps = LaySteps(times, special, [](int count) { return Random::Int(0, count); });
    LogSteps(steps, playerSpeed);
    return steps;
}

// Runs the same selection as the real generation, but thins the notes with a fixed reference speed
// and reports through the log.
std::string MidiAnalysisForGameLevel(const std::vector<NoteData>& noteData, const Track& track, float playerSpeed,
                                     float minSpeed) {
    constexpr float referenceSpeed = 0.125f;
    BeginGeneration(minSpeed);
    const Times times = WithLeadInAndClosing(KeepNotesApart(noteData, SecondsToRun(1, referenceSpeed)));
    const float minSmallTime = SecondsToRun(shortestNarrowUnits, referenceSpeed);
    const SpecialSteps special = SelectSpecialSteps(times, track.index, playerSpeed, minSmallTime);
    // Starts from the default seed, so the same input logs the same road each time, whereas
    // MidiToStepsCodev1 draws from Random.
    std::minstd_rand generator;
    LogSteps(LaySteps(times, special, [&](int count) { return static_cast<int>(generator() % count); }), playerSpeed);
    return "";
}

std::string MidiAnalysisRawData(const std::vector<NoteData>& noteData, const Track& track) {
    // Begins no generation, so the default speed rests on whatever minimum speed was set last. The
    // times get no lead-in or closing.
    const Times times = KeepNotesApart(noteData, SecondsToRun(1, DefaultSpeed()));
    const double lastTime = times.empty() ? 0 : times.back();
    return fmt::format("{}\t{}\t{}", track.index, track.id, ToText(lastTime)) + DescribeGaps(times) +
           DescribeSegments(times) + DescribeChains(times);
}

}  // namespace MidiToGame
