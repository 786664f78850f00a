// A file that is read once at start, and whose last readable content is kept beside it as a copy, so that damage to
// the file costs only what changed since that copy was taken.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "base/files.h"

namespace KeptFile {

enum class Outcome {
    Read,
    Missing,
    // The file could not be read and its copy was.
    Restored,
    // Neither could be read.
    Lost,
};

struct Reading {
    Outcome outcome = Outcome::Missing;
    // Where the damaged file now lies, moved aside byte for byte. Empty when nothing was damaged or it could not move.
    std::filesystem::path damagedFile;
    // When the restored copy's content was written as the file.
    std::filesystem::file_time_type copyTime;
    // Why the copy could not be refreshed, or put back in the file's place; empty when it was.
    std::string copyFailure;
};

std::filesystem::path CopyOf(const std::filesystem::path& file);

// Hands the content of the file to `use`, which throws a std::exception when it cannot make sense of it. Then it tries
// the copy. A file that `use` accepted becomes the new copy; one that it refused is moved aside, never overwritten,
// and a copy that `use` accepted takes its place.
Reading Read(const std::filesystem::path& file, const std::function<void(ByteView)>& use);

// Moves the file to the first free name of "<file>.unreadable", "<file>.unreadable-2", ... Empty when it cannot.
std::filesystem::path SetAside(const std::filesystem::path& file);

// For a file that is deleted, so that its copy cannot come back in its place.
void ForgetCopy(const std::filesystem::path& file);

}  // namespace KeptFile
