/*
 * Turns the tracks of an analysis into one list of notes. Pick sends each track that has events to
 * the helper for its kind, if that kind is switched on, and the helpers append to the same list.
 * Notes of different tracks therefore follow one another track by track, not by time, until the
 * list goes to MidiUtils for thinning and classifying.
 */
#include "songs/import/note_picker.h"

#include <cmath>

#include <fmt/core.h>

#include "base/console.h"
#include "base/number_format.h"
#include "songs/midi_utils.h"

namespace {

using Notes = std::vector<NoteData>;

constexpr float leadInSeconds = 1;
// The keys below these are the pitch classes.
constexpr int beatKey = 12;
constexpr int onsetKey = 13;

// The track must have events, or this divides by zero. Pick skips empty tracks before any helper
// runs, which Describe relies on as well.
float Average(const AnalysisTrack& track, float AnalysisEvent::*field) {
    double sum = 0;
    for (const AnalysisEvent& event : track.events) sum += event.*field;
    return static_cast<float>(sum / track.events.size());
}

void Describe(const AnalysisTrack& track, std::string_view measure, float value) {
    Console::Log(fmt::format("{} {}: {} totalNotes {} firstNote: {}", track.name, measure,
                             FormatNumber(value, "#00.00"), track.events.size(),
                             FormatNumber(track.events.front().timestamp, "#00.00")));
}

// Returns the tempo.
int AddBeats(Notes& notes, const AnalysisTrack& track) {
    // Rounded down, so an average of 119.8 gives 119, both in the log and as the song's tempo.
    const float bpm = std::floor(Average(track, &AnalysisEvent::bpm));
    Describe(track, "BPM", bpm);
    for (const AnalysisEvent& beat : track.events) notes.push_back({.atTime = beat.timestamp, .noteKey = beatKey});
    return static_cast<int>(bpm);
}

void AddPitchClasses(Notes& notes, const AnalysisTrack& track, float lengthFilter) {
    const float average = Average(track, &AnalysisEvent::length);
    Describe(track, "avgLength", average);
    for (const AnalysisEvent& pitch : track.events) {
        // With an average of 0.4 s and a filter of 0.05, a pitch class must last longer than 0.02
        // s to become a note.
        if (pitch.length <= lengthFilter * average) continue;
        notes.push_back({.atTime = pitch.timestamp, .noteKey = pitch.pitchClass, .duration = pitch.length});
    }
}

void AddOnsets(Notes& notes, const AnalysisTrack& track, float strengthFilter) {
    const float average = Average(track, &AnalysisEvent::strength);
    Describe(track, "avgStrength", average);
    for (const AnalysisEvent& onset : track.events) {
        // The comparison is strict, so a track whose strengths are all zero gives no notes, even
        // with a filter of 0.
        if (onset.strength > strengthFilter * average) {
            notes.push_back({.atTime = onset.timestamp, .noteKey = onsetKey});
        }
    }
}

}  // namespace

NotePicker::Picked NotePicker::Pick(std::span<const AnalysisTrack> tracks) const {
    Picked picked;
    Notes notes;
    for (const AnalysisTrack& track : tracks) {
        if (track.events.empty()) continue;
        if (track.kind == AnalysisKind::Beats && getNoteByBeat) picked.bpm = AddBeats(notes, track);
        if (track.kind == AnalysisKind::Chroma && getNoteByChroma) AddPitchClasses(notes, track, chromaLengthFilter);
        if (track.kind == AnalysisKind::Onsets && getNoteByOnset) AddOnsets(notes, track, onsetStrengthFilter);
    }
    // Done before the thinning, so that a note dropped here has no part in the spacing of those
    // that stay. A note at exactly 1 s is dropped too.
    std::erase_if(notes, [](const NoteData& note) { return note.atTime <= leadInSeconds; });
    Console::Log(ToText(notes.size()));

    picked.notes = MidiUtils::RemoveTimeDelta(std::move(notes), skipMinDelta);
    MidiUtils::UpdateNoteType(picked.notes);
    return picked;
}
