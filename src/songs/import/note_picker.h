// Chooses the notes of the player's own song among what the analysis heard.
#pragma once

#include <optional>
#include <span>

#include "songs/import/audio_analysis.h"
#include "songs/note_data.h"

struct NotePicker {
    struct Picked {
        std::vector<NoteData> notes;  // In time order, thinned and classified.
        std::optional<int> bpm;       // When beats were taken.
    };

    bool getNoteByOnset = true;
    float onsetStrengthFilter = 0.05f;  // An onset must be stronger than this share of the average.
    bool getNoteByChroma = false;
    float chromaLengthFilter = 0.05f;  // A pitch class must last longer than this share of the average.
    bool getNoteByBeat = false;
    float skipMinDelta = 0.15f;  // Seconds between two notes, at least.

    AnalysisRequest Request() const { return {getNoteByBeat, getNoteByChroma, getNoteByOnset, skipMinDelta}; }

    // Describes each track on the console. Main thread only.
    Picked Pick(std::span<const AnalysisTrack> tracks) const;
};
