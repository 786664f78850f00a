// Makes the note list that gameplay plays: drops what comes too early or too close, and finds the rhythm in the rest.
#pragma once

#include <limits>
#include <span>

#include "content/content_note_generator.h"
#include "smf/midi_track.h"
#include "smf/tempo_map.h"
#include "songs/note_data.h"

namespace MidiUtils {

// In seconds.
struct NoteLimits {
    float gameBeginTime = 0;
    float deltaTimeSkip = 0;
    // Where the music ends: a note after it has nothing to fall on.
    float songSeconds = std::numeric_limits<float>::infinity();
};

using Smf::TicksToSeconds;

// Both give a classified list with one note a moment, and log how many notes came after the song's end. The track must
// be its file's note track, the one that is timed.
std::vector<NoteData> ConvertMidiTo(const Smf::MidiTrack& midi, NoteLimits limits);
std::vector<NoteData> ConvertNotesTo(std::span<const Velmora::Data::NoteData> data, NoteLimits limits);

// The smallest gap, the one before the first note included; 0 for no notes.
float GetMinDeltaTime(std::span<const NoteData> data);

// Sorts by time, and keeps a note only that many seconds after the last kept one. Indexes and gaps stay as they were.
std::vector<NoteData> RemoveTimeDelta(std::vector<NoteData> data, float skipMinDelta);
std::vector<NoteData> TimeToNoteDatas(std::span<const float> data, float skipMinDelta);

std::vector<NoteData>& UpdateNoteType(std::vector<NoteData>& data);
// Both classify `curr`, and end the run of `pre` when the class changes. The first note has no `pre`.
void UpdateNoteTypeByMinDurationX1(NoteData& curr, NoteData* pre, float currMinDur, float minDeltaX1);
void UpdateNoteTypeByDurationScale(NoteData& curr, NoteData* pre, float minDuration);

// The finished runs, by ascending class.
std::vector<NoteComboData> GetComboData(std::span<const NoteData> data);

}  // namespace MidiUtils
