// A playable moment of a song, its rhythm class, and the runs that notes of one class form.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Xn: the gap before the note is about n of the song's smallest gaps. S opens a run of such notes and E ends it.
// clang-format off
enum class NoteType : std::int32_t {
    START = -1,
    X1S, X1, X1E,
    X2S, X2, X2E,
    X4S, X4, X4E,
    X8S, X8, X8E,
    X16S, X16, X16E,
    X32S, X32, X32E,
    X64S, X64, X64E,
    XMAX = 98,
    END = 99,
};
// clang-format on

struct NoteData {
    int index = 0;
    float atTime = 0;  // Seconds into the song.
    int noteKey = 0;   // Only the player's own songs have one.
    NoteType noteType = NoteType::START;
    float deltaTime = 0;  // Seconds since the previous note.
    float duration = 1;
};

// The finished runs of one rhythm class.
struct NoteComboData {
    std::string name;
    NoteType noteType = NoteType::START;
    std::vector<std::vector<int>> combos;       // The note indexes of each run.
    std::vector<std::string> comboDataStrings;  // The same, as "3-4-5".
};
