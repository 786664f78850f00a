// Counts a run in the player's record, and tells analytics of it.
#pragma once

struct RunResult;

namespace RunReport {

void Start(int checkpoint, float progressPercent);
// Before the result is stored, while the song still has the stars of its earlier runs.
void End(const RunResult& result, float secondsPlayed);

}  // namespace RunReport
