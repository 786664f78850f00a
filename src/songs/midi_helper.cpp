/*
 * Decodes a song's note data and makes the result the current song's notes. GetNotesFromBytes
 * chooses the decoder by type, and both decoders end in either Report, which stores the notes and
 * passes them on, or Fail, which leaves the stored ones alone. Notes and limits live in the single
 * component instance, so the decoders check for it before anything else.
 */
#include "songs/midi_helper.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "content/note_generation.h"
#include "data/debug_mode.h"
#include "smf/channel_events.h"
#include "smf/midi_file_reader.h"
#include "songs/content_key.h"
#include "songs/midi_utils.h"

namespace {

using Notes = std::vector<NoteData>;
using NotesCallback = MidiHelper::NotesCallback;

struct LoaderEvents {
    Event<float> onProcessChanged;
};

std::string DifficultyName(int midiType) {
    constexpr std::array names = {"Default", "SuperEasy", "Easy", "Normal", "Advanced", "SuperHard"};
    // The types start at -1, so the index is shifted by one: Normal is 2 and reads entry 3. A
    // value outside the range is shown as its number.
    const bool hasName = midiType >= MidiHelper::MidiType::Default && midiType <= MidiHelper::MidiType::SuperHard;
    return hasName ? names[midiType - MidiHelper::MidiType::Default] : std::to_string(midiType);
}

// Reads the settings through the instance and throws without one, so callers must have checked for
// it.
MidiUtils::NoteLimits Limits(float songSeconds) {
    return {.gameBeginTime = MidiHelper::GameBeginTime(),
            .deltaTimeSkip = MidiHelper::DeltaTimeSkip(),
            .songSeconds = songSeconds};
}

void Fail(const NotesCallback& callback, std::string_view error) {
    DebugMode::LogError(error);
    Call(callback, FileStatus::Fail, Notes());
}

// Makes the notes the current song's, unless there are none.
void Report(const NotesCallback& callback, const Notes& notes, std::string_view tag, int midiType,
            std::string_view details = "") {
    const std::string total = fmt::format("{}: Total: {} Difficulty: {}", tag, notes.size(), DifficultyName(midiType));
    if (notes.empty()) return Fail(callback, total);

    DebugMode::Log(total + std::string(details));
    // Stored before the callback runs, so that the callback can already read the new song through
    // the accessors. The setter takes a copy, which leaves this list whole for the callback.
    MidiHelper::SetNoteDatas(notes);
    MidiHelper::SetMinDeltaTime(MidiUtils::GetMinDeltaTime(notes));
    Call(callback, FileStatus::Success, notes);
}

// Throws std::runtime_error, however the reader reports its failure.
Velmora::Data::NoteList ReadContentNotes(ByteView data, int midiType) {
    Velmora::Data::NoteList content;
    // The notes are handed over inside a callback and copied out there. The error callback throws,
    // which leaves the reader at once and ends in the catch of GetNotesVelmora.
    Velmora::Data::NoteGeneration::LoadFileContent(
        data, ContentKey(), Velmora::Data::Difficulty{midiType}, [&](const auto& notes) { content = notes; },
        [](const std::string& error) { throw std::runtime_error(error); });
    return content;
}

}  // namespace

Event<float>& MidiHelper::OnProcessChanged() {
    return Shared<LoaderEvents>().onProcessChanged;
}

void MidiHelper::GetNotesDefault(const NotesCallback& actionOnDone, int midiType, ByteView data, float songSeconds) {
    // Reported through the callback, because going on would reach Live(), which throws without an
    // instance.
    if (!instance()) return Fail(actionOnDone, "[GetNotes] Ex: MidiHelper Null");
    const auto file = Smf::MidiFileReader::FromBytes(data);
    if (!file) return Fail(actionOnDone, "[GetNotes] Ex: MidiFile Null");

    const Smf::MidiTrack& track = file->NoteTrack();
    // A file without a note-on fails here with its own message. One whose notes are all left out
    // by the limits fails later, in Report, with a total of 0.
    if (track.MessagesOf<Smf::Events::NoteOnEvent>().empty()) {
        return Fail(actionOnDone, "[GetNotes] Ex: MidiTrack Null");
    }
    Report(actionOnDone, MidiUtils::ConvertMidiTo(track, Limits(songSeconds)), "[GetNotes]", midiType);
}

void MidiHelper::GetNotesVelmora(const NotesCallback& actionOnDone, int midiType, ByteView data, float songSeconds) {
    if (!instance()) return Fail(actionOnDone, "[GetNotesByVelm] Ex: MidiHelper Null");
    Velmora::Data::NoteList content;
    // Only the reading is inside the try. If Report were too, an exception from the caller's
    // callback would be taken for a read failure and the callback would be called a second time.
    try {
        content = ReadContentNotes(data, midiType);
    } catch (const std::runtime_error& failure) {
        return Fail(actionOnDone, std::string("[GetNotesByVelm] Ex: ") + failure.what());
    }
    // Counted in the content as read, before the limits apply, so it can exceed the logged total.
    const auto heldCount =
        std::ranges::count(content, Velmora::Data::NoteDataType::Multi, &Velmora::Data::NoteData::type);
    Report(actionOnDone, MidiUtils::ConvertNotesTo(content, Limits(songSeconds)), "[GetNotesByVelm]", midiType,
           fmt::format(" MultiCount: {}", heldCount));
}

void MidiHelper::GetNotesFromBytes(const NotesCallback& actionOnLoad, ByteView bytes, int midiType, float songSeconds) {
    // Any other value, even one without a name, is passed to the content reader as a difficulty.
    if (midiType == MidiType::Default) return GetNotesDefault(actionOnLoad, midiType, bytes, songSeconds);
    GetNotesVelmora(actionOnLoad, midiType, bytes, songSeconds);
}

void MidiHelper::SetNoteDatas(Notes notes) {
    // The runs must be worked out first, since the next line moves the notes away.
    Live().noteComboDatas = MidiUtils::GetComboData(notes);
    Live().noteDatas = std::move(notes);
}

void MidiHelper::ResetData() {
    // Without an instance there is nothing to clear, and the setter would throw. The smallest gap
    // of the last song is kept.
    if (instance()) SetNoteDatas({});
}
