// The content library's front door: from an encrypted file to the notes of one difficulty.
#pragma once

#include "base/event.h"
#include "content/content_note_generator.h"
#include "content/crypto_helper.h"
#include "smf/midi_file_reader.h"

namespace Velmora::Data::NoteGeneration {

// Answers at once through one of the callbacks, or throws std::runtime_error when the file does not decrypt or load.
// A file larger than any plain note file is refused unread: loading holds some fifty times its size in memory.
inline void LoadFileContent(ByteView data, const Content::GlobalKey& key, Difficulty difficulty,
                            const NotesCallback& callbackNoteData, const ErrorCallback& errorLog) {
    if (data.size() > Smf::MidiFileReader::largestFileBytes) {
        return Call(errorLog, "A content file of " + std::to_string(data.size()) + " bytes is larger than any song's");
    }
    const Bytes midi = Content::CryptoHelper::DeCryptContentFile(data, key);
    ContentNoteGenerator::GenerateNotes(midi, difficulty, {}, callbackNoteData, errorLog);
}

}  // namespace Velmora::Data::NoteGeneration
