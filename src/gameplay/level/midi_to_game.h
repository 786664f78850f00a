// Turns a song's notes into the steps of a road.
#pragma once

#include <string>
#include <vector>

#include "gameplay/level/player_state.h"
#include "songs/note_data.h"

struct Track;

namespace MidiToGame {

// The length of a jump's gap, in world units.
constexpr float jumpDistance = 2.85f;
constexpr float maxSpeed = 0.17f;
// No step falls at or before this second.
constexpr float noteTimeBegin = 1;

// As given to the last generation.
float MinSpeed();
float DefaultSpeed();

// Straight pieces and turns by turns, ending with a turn two seconds after the last note. Notes too close for
// `playerSpeed` are dropped; when none is left, there are no steps. The headings are drawn at random.
std::vector<PlayerState> MidiToStepsCodev1(const std::vector<NoteData>& noteData, int trackIndex, float playerSpeed,
                                           float minSpeed);

// For tuning the level curves: a dry run of the generation that leaves the game's random generator alone, and one
// tab-separated line of a song's statistics.
std::string MidiAnalysisForGameLevel(const std::vector<NoteData>& noteData, const Track& track, float playerSpeed,
                                     float minSpeed);
std::string MidiAnalysisRawData(const std::vector<NoteData>& noteData, const Track& track);

}  // namespace MidiToGame
