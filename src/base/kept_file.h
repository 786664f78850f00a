// A file that is read once at start, and whose last readable content is kept beside it as a copy, so that damage to
// the file costs only what changed since that copy was taken.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "base/files.h"

namespace KeptFile {

enum class Outcome {
    Read,
    Missing,
    // The file could not be read and its copy was, and now lies in its place.
    Restored,
    // The file could not be read and its copy was, but the copy could not be put in its place: it is in use, and the
    // next save writes it.
    RestoredInMemory,
    // Neither could be read.
    Lost,
};

struct Reading {
    Outcome outcome = Outcome::Missing;
    std::filesystem::path file;
    // Where the damaged file's bytes are kept aside. Empty when nothing was damaged or they could not be kept.
    std::filesystem::path damagedFile;
    // The file was not there while its copy was, and no restore of this file had been cut off: someone removed it.
    bool wasMissing = false;
    // The damaged file could be kept under no other name, so it stays in its place and nothing may replace it.
    bool isHeld = false;
    // When the restored copy's content was written as the file.
    std::filesystem::file_time_type copyTime;
    // Why the copy could not be refreshed, or put back in the file's place; empty when it was.
    std::string copyFailure;
};

std::filesystem::path CopyOf(const std::filesystem::path& file);

// Hands the content of the file to `use`, which throws a std::exception when it cannot make sense of it. Then it tries
// the copy. A file that `use` accepted becomes the new copy. One that it refused, that is not a regular file, or that
// holds more than `largestBytes`, is kept aside unread by `use` and never overwritten, and a copy that `use` accepted
// takes its place in one step. A file that is missing while its copy lies beside it is a restore that was cut off, or
// one that was removed, and its copy takes its place the same way. A damaged file that cannot be kept aside is held:
// it stays, and MayReplace says so until ForgetCopy.
Reading Read(const std::filesystem::path& file, std::uint64_t largestBytes, const std::function<void(ByteView)>& use);

// Keeps the file's bytes under the first free name of "<file>.unreadable", "<file>.unreadable-2", ..., or under the
// one that already holds them: by a second name, by a copy of at most `largestBytes` unless `mayCopy` is false, or as
// a last resort by moving the file itself there. Empty when it cannot.
std::filesystem::path SetAside(const std::filesystem::path& file, std::uint64_t largestBytes, bool mayCopy = true);

// For a file just written whole, by a save or a restore: a file set aside before it is then no longer taken for what a
// restore that was cut off left, should this file go missing.
void NoteWritten(const std::filesystem::path& file);

// False while the file is held, as Read explains.
bool MayReplace(const std::filesystem::path& file);

// For a file that is deleted or emptied at the player's word, so that its copy cannot come back in its place; the file
// is no longer held. Throws std::system_error when a copy stays that could come back: the file must then stay too.
void ForgetCopy(const std::filesystem::path& file);

}  // namespace KeptFile
