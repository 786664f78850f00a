// Reading whole files, and replacing them so that a crash or a full disk never leaves half of one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string AsText(ByteView bytes) {
    return {bytes.begin(), bytes.end()};
}

// False for a folder, and for a path that cannot be examined.
bool FileExists(const std::filesystem::path& path);

// Throws std::system_error when the path is not a readable regular file, or holds more than `largestBytes`.
Bytes ReadFile(const std::filesystem::path& path, std::uint64_t largestBytes = UINT64_MAX);

// Adds the whole of `content` to the end of the file, creating it. When the disk refuses part of it, the file is cut
// back to what it held, so that a reader never meets half of an entry, and std::system_error is thrown.
void AppendToFile(const std::filesystem::path& path, ByteView content);

// Writes beside the file, flushes, renames, and flushes the folder. Throws std::system_error and leaves the old file.
void ReplaceFile(const std::filesystem::path& path, ByteView content);

// Flushes a finished file and renames it over `to`, which must be in the same folder. Throws std::system_error.
void CommitFile(const std::filesystem::path& from, const std::filesystem::path& to);

// True for a name that, joined to a folder, names a file directly inside it.
bool IsSafeFileName(std::string_view name);
