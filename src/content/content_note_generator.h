// The notes of one difficulty of a content file. The band that a key lies in says which difficulty it counts for, and
// its place in the octave says what it is: a note in one of three lanes, a slash mark or a shake.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "base/files.h"

namespace Velmora::Data {

enum class Difficulty : std::int32_t { SuperEasy, Easy, Normal, Advanced, SuperHard, NUM_TYPE };
enum class NoteDataType { Single, Multi, Slash, Shake };

struct NoteData {
    float timeAppear = 0;  // Seconds.
    int nodeID = 0;        // The MIDI key.
    float duration = 0;    // Seconds; 0 unless the note is held.
    int stringIndex = 0;   // The lane.
    int noteOrder = 0;
    NoteDataType type = NoteDataType::Single;
    bool isSlash = false;  // The kind is in `type`; these two stay false.
    bool isShake = false;
};

// In the order in which the notes end, so a long held note follows shorter ones that began after it.
using NoteList = std::vector<NoteData>;
using NotesCallback = std::function<void(const NoteList&)>;
using ErrorCallback = std::function<void(const std::string&)>;

class ContentNoteGenerator {
public:
    static constexpr std::array<std::uint8_t, 5> lowestNotes = {60, 72, 84, 96, 120};
    static constexpr std::array<std::uint8_t, 5> highestNotes = {64, 76, 88, 102, 124};

    // A key in no band counts for Easy.
    static Difficulty GetSuitableDifficulty(int note);

    // `source` is the decrypted file. An empty one is reported to `onError`; a malformed one throws
    // std::runtime_error, and no callback is called.
    static void GenerateNotes(ByteView source, Difficulty difficulty,
                              const std::function<void(float, const NoteList&)>& onProgress,
                              const NotesCallback& onComplete, const ErrorCallback& onError);
};

}  // namespace Velmora::Data
