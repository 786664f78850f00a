/*
 * Turns the note events of a MIDI file into the playable notes of one difficulty. GenerateNotes
 * loads the file, takes seconds per tick from the tempo, and walks the combined track, or the sole
 * track when there is nothing to combine. NotesOf pairs each note end with a start of the same
 * key, and AddByKind then adds a note, marks earlier ones as slashes or replaces them by a shake.
 * Marks and shakes act on notes already in the list, so the order of the events matters.
 */
#include "content/content_note_generator.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "base/event.h"
#include "content/binary_content_file.h"

namespace Velmora::Data {

using namespace Synth::BinaryContent;

namespace {

constexpr int keysPerOctave = 12;
constexpr int laneCount = 3;
constexpr int middleLane = 1;
constexpr int slashKey = 3;
constexpr int shakeKey = 4;
constexpr std::uint64_t longestTapTicks = 86;
constexpr float sameMomentSeconds = 0.01f;
// A slash or a shake concerns the notes of its own moment, which are among the latest.
constexpr int notesLookedBack = 2;

bool AreTogether(const NoteData& a, const NoteData& b) {
    return std::abs(a.timeAppear - b.timeAppear) < sameMomentSeconds;
}

void Append(NoteList& notes, NoteData note, int lane, NoteDataType type) {
    note.stringIndex = lane;
    note.type = type;
    note.noteOrder = static_cast<int>(notes.size());
    notes.push_back(note);
}

// The mark adds no note of its own. It changes up to two of the latest notes, and just those that
// are taps in an outer lane at the same moment.
void MarkSlash(NoteList& notes, const NoteData& slash) {
    for (NoteData& note : std::span(notes).last(std::min<std::size_t>(notes.size(), notesLookedBack))) {
        if (note.duration <= 0 && note.stringIndex != middleLane && AreTogether(note, slash)) {
            note.type = NoteDataType::Slash;
        }
    }
}

// The song's first note is never replaced.
void ReplaceByShake(NoteList& notes, const NoteData& shake) {
    // Erased notes do not count towards the limit. With notes at 0, 1, 2 and 2 seconds and a shake
    // at 2, the last two go, the one at 1 is kept, and the loop ends at the first note. Walking
    // backwards keeps the indexes still to be visited valid after an erase.
    int kept = 0;
    for (auto i = std::ssize(notes) - 1; i > 0 && kept < notesLookedBack; --i) {
        if (AreTogether(notes[i], shake)) {
            notes.erase(notes.begin() + i);
        } else {
            ++kept;
        }
    }
    Append(notes, shake, middleLane, NoteDataType::Shake);
}

void AddByKind(NoteList& notes, const NoteData& note) {
    // The bands start at multiples of 12, so keys 60 to 64 give kinds 0 to 4: three lanes, the
    // slash and the shake. Kinds 5 to 11 add nothing, as with keys 101 and 102.
    const int kind = note.nodeID % keysPerOctave;
    if (kind < laneCount) Append(notes, note, kind, note.duration > 0 ? NoteDataType::Multi : NoteDataType::Single);
    if (kind == slashKey) MarkSlash(notes, note);
    if (kind == shakeKey) ReplaceByShake(notes, note);
}

// The first tempo times the whole song.
float SecondsPerTick(BinaryContentFile& file) {
    const auto tempos = file.GetAllMidiEventsofType(MidiChannelEvent::None, MidiMetaEvent::Tempo, true);
    if (!tempos.empty()) file.SetMicroSecondsPerQuarterNote(std::get<int>(tempos.front()->parameters[0]));
    // At 500000 microseconds and 480 ticks per quarter note, a tick lasts about 0.00104 seconds.
    return (file.MicroSecondsPerQuarterNote() / 1e6f) / file.MidiHeader().deltaTicksPerQuarterNote;
}

NoteList NotesOf(const BinaryContentTrack& track, Difficulty difficulty, float secondsPerTick) {
    NoteList notes;
    std::map<int, std::vector<std::uint64_t>> openTicksByKey;
    for (const auto& event : track.midiEvents) {
        const int key = event->parameter1;
        auto& open = openTicksByKey[key];
        if (event->midiChannelEvent == MidiChannelEvent::Note_On) open.push_back(event->deltaTimeFromStart);
        if (event->midiChannelEvent != MidiChannelEvent::Note_Off) continue;
        if (open.empty()) throw std::runtime_error("A note ends that has not begun");

        // The latest open start of the key is the one that ends. A start that is still open after
        // the last event yields no note.
        const std::uint64_t startTick = open.back();
        open.pop_back();
        // Tested after the pop, so that the starts and ends of the other difficulties' keys stay
        // paired too.
        if (ContentNoteGenerator::GetSuitableDifficulty(key) != difficulty) continue;

        const std::uint64_t heldTicks = event->deltaTimeFromStart - startTick;
        AddByKind(notes, {.timeAppear = startTick * secondsPerTick,
                          .nodeID = key,
                          .duration = heldTicks > longestTapTicks ? heldTicks * secondsPerTick : 0});
    }
    return notes;
}

}  // namespace

Difficulty ContentNoteGenerator::GetSuitableDifficulty(int note) {
    // The index of the band is cast to Difficulty, so both arrays must follow the enum's order:
    // key 97 lies in 96 to 102, band 3, which is Advanced.
    for (std::size_t band = 0; band < lowestNotes.size(); ++band) {
        if (note >= lowestNotes[band] && note <= highestNotes[band]) return static_cast<Difficulty>(band);
    }
    return Difficulty::Easy;
}

void ContentNoteGenerator::GenerateNotes(ByteView source, Difficulty difficulty,
                                         const std::function<void(float, const NoteList&)>& onProgress,
                                         const NotesCallback& onComplete, const ErrorCallback& onError) {
    if (source.empty()) {
        Console::Warning("Trying to parse note data from empty MIDI content, stopping progress...");
        return Call(onError, "MIDI file is empty");
    }
    BinaryContentFile file(source);
    const float secondsPerTick = SecondsPerTick(file);

    NoteList notes;
    if (!file.Tracks().empty()) {
        const BinaryContentTrack* combined = file.CombinedTrack();
        notes = NotesOf(combined ? *combined : file.Tracks().front(), difficulty, secondsPerTick);
    }
    // Progress is reported once, at the end, with the finished list.
    Call(onProgress, 1.0f, notes);
    Call(onComplete, notes);
}

}  // namespace Velmora::Data
