// What a song's files are called, in the package and in the download cache.
#pragma once

#include <string>

#include "base/text.h"

inline std::string PackagedAudioName(const std::string& id) {
    return "tracks/" + id;
}

inline std::string PackagedNotesName(const std::string& id) {
    return "tracks/" + id + ".mid";
}

inline std::string CachedAudioName(const std::string& id) {
    return id + ".mp3";
}

inline std::string CachedNotesName(const std::string& id) {
    return id + ".mid";
}

// Of a note file on the device: it is a content file rather than plain MIDI.
inline bool IsContentFilePath(const std::string& path) {
    return Contains(path, ".bin");
}
