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
    // When the restored copy's content was written as the file.
    std::filesystem::file_time_type copyTime;
    // Why the copy could not be refreshed, or put back in the file's place; empty when it was.
    std::string copyFailure;
};

std::filesystem::path CopyOf(const std::filesystem::path& file);

// Hands the content of the file to `use`, which throws a std::exception when it cannot make sense of it. Then it tries
// the copy. A file that `use` accepted becomes the new copy. One that it refused, or that holds more than
// `largestBytes`, is kept aside unread by `use` and never overwritten, and a copy that `use` accepted takes its place
// in one step. A file that is missing while its copy lies beside it is a restore that was cut off, and is finished.
Reading Read(const std::filesystem::path& file, std::uint64_t largestBytes, const std::function<void(ByteView)>& use);

// Keeps the file's bytes under the first free name of "<file>.unreadable", "<file>.unreadable-2", ..., or under the
// one that already holds them, and leaves the file where it is. Empty when it cannot.
std::filesystem::path SetAside(const std::filesystem::path& file, bool mayCopy = true);

// For a file that is deleted, so that its copy cannot come back in its place. Throws std::system_error when the copy
// stays: the file must then stay too.
void ForgetCopy(const std::filesystem::path& file);

}  // namespace KeptFile
