// Writes a note list as the MIDI file of one of the player's own songs.
#pragma once

#include <functional>
#include <span>

#include "data/file_status.h"
#include "smf/midi_track.h"
#include "songs/note_data.h"

namespace MidiUtils {

// The path is empty unless the status is Success.
using FileCallback = std::function<void(const std::string& path, FileStatus status)>;

// One note-on for each of the notes, which are in time order. Each lies less than a tick before its time.
Smf::MidiTrack ConvertToMidiTrack(std::span<const NoteData> data, std::uint16_t ticksPerQn, std::uint32_t microsPerQn);

// Replaces the file of that name in the data folder, whole or not at all, and reports once: Success or IOException.
void ConvertToFileMidi(std::span<const NoteData> data, const std::string& fileName, const FileCallback& result,
                       std::uint16_t ticksPerQn, std::uint32_t microsPerQn);

}  // namespace MidiUtils
