// The difficulty survey's record of one song, and how it is scored.
#pragma once

#include <span>

#include "songs/note_data.h"

struct MidiData {
    int index = 0;
    std::string id;
    int level = 0;                    // The content tools assign it.
    std::vector<NoteData> noteDatas;  // Left empty.
    std::vector<NoteComboData> noteComboDatas;
    float totalPoint = 0;
    float totalTime = 0;  // Seconds to the last note.
    float totalNote = 0;
    float minDeltaTime = 0;
    float minDeltaTimePoint = 0;  // The weight that the smallest gap gives every part of the score.
    std::string log;

    float AvgNotePerLength() const { return totalNote * (1 / totalTime); }
};

// Fills in all but the song's index and id. There must be at least one note.
MidiData SurveyNotes(std::span<const NoteData> notes, float totalPointScale, float comboPointScale);
