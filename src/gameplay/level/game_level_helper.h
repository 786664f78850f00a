// The level design: how many jumps, camera moves and narrow pieces a song gets, and on which notes they fall.
#pragma once

#include <array>
#include <vector>

// The song is cut into 20 segments in three phases. Each kind of step has a quota that rises from segment to segment.
namespace GameLevelHelper {

// Song times in seconds, ascending.
using Times = std::vector<double>;
// One number to a segment.
using Counts = std::vector<int>;

// True from the first generated road on.
bool& Active();

// Climbs through each block of eight tracks, and starts a little higher with the next.
float GetLevelByIndex(int index);
// `min` at the first track and `max` at track 45, times the tuning's level scale.
float GetMaxValueByIndex(int index, float min, float max);
// The shares of the three phases, in percent.
std::array<float, 3> GetDeltaLevels();
// The seconds that the avatar takes to steer onto the next turn point.
float GetAutoCorrect(int trackIndex);

Counts GetMaxByPercent(float max);
Counts GetValuePerStep(float maxValue, int step);

// `maxes` receives each segment's quota and `valids` its number of candidates.
Times GetJumpValid(const Times& stepNotesList, const Times& ignores, int trackIndex, float minJumpTime,
                   Counts* jumpMaxes = nullptr, Counts* jumpValids = nullptr);
Times GetCameraValid(const Times& stepNotesList, int trackIndex);
Times GetSmallValid(const Times& stepNotesList, const Times& ignore, int trackIndex, float minSmallTime,
                    Counts* smallMaxes = nullptr, Counts* smallValids = nullptr);
Times GetSmallAtChainValid(const Times& stepNotesList, int trackIndex, double minSmallTime, float msPerNoteByDefault,
                           float msPerNoteByPlayer);

// Runs of two or more closely spaced times. Despite its name, `msPerNote` is in seconds.
std::vector<Times> GetNoteChains(const Times& stepNotesList, float msPerNote);

// The chains of more than two notes.
struct FastRuns {
    Times ends;
    // The notes beyond the second of each.
    int extraNotes = 0;
};

FastRuns FindFastRuns(const Times& stepNotesList, float msPerNote);

// The segment width of a song that ends with the last of these times.
double SegmentSeconds(const Times& stepNotesList);
bool Holds(const Times& times, double time);

constexpr int segmentCount = 20;

}  // namespace GameLevelHelper
