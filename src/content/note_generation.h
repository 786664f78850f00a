// The content library's front door: from an encrypted file to the notes of one difficulty.
#pragma once

#include "content/content_note_generator.h"
#include "content/crypto_helper.h"

namespace Velmora::Data::NoteGeneration {

// Answers at once through one of the callbacks, or throws std::runtime_error when the file does not decrypt or load.
inline void LoadFileContent(ByteView data, const Content::GlobalKey& key, Difficulty difficulty,
                            const NotesCallback& callbackNoteData, const ErrorCallback& errorLog) {
    const Bytes midi = Content::CryptoHelper::DeCryptContentFile(data, key);
    ContentNoteGenerator::GenerateNotes(midi, difficulty, {}, callbackNoteData, errorLog);
}

}  // namespace Velmora::Data::NoteGeneration
