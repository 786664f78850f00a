// Reading whole files, and replacing them so that a crash or a full disk never leaves half of one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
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

// Throws std::system_error when the path is not a readable regular file, or holds more than `largestBytes`. A symbolic
// link gives the file that it leads to; a device, a pipe or a folder is refused (EINVAL) without being opened.
Bytes ReadFile(const std::filesystem::path& path, std::uint64_t largestBytes = UINT64_MAX);

// Bytes that are read a stretch at a time: held in memory, or in a file that stays open so that they need not be. The
// file read is the one that had the name when it was opened, whatever takes the name later. Any thread may read.
class ByteSource {
public:
    explicit ByteSource(Bytes content);
    // Throws std::system_error as ReadFile does.
    explicit ByteSource(const std::filesystem::path& path, std::uint64_t largestBytes = UINT64_MAX);
    ByteSource(ByteSource&&) noexcept;
    ByteSource& operator=(ByteSource&&) noexcept;
    ~ByteSource();

    // As it was when the source was made.
    std::uint64_t Size() const { return size; }
    // Up to `count` bytes from `offset` on, fewer only where the bytes end: a file that has been cut short since it was
    // opened ends there. A file's bytes are read into `buffer`, which the answer then views. Throws std::system_error
    // when the file cannot be read.
    ByteView Read(std::uint64_t offset, std::size_t count, Bytes& buffer) const;

private:
    struct File;
    Bytes content;
    std::unique_ptr<File> file;
    std::uint64_t size = 0;
};

// A file of the game's own that is written a stretch at a time, and then committed to the name it is for. It is opened
// as every draft is: a link, a pipe or a device that has its name is taken away rather than written through, and a
// folder refuses (EISDIR). Throws std::system_error.
class DraftFile {
public:
    // Created empty.
    explicit DraftFile(const std::filesystem::path& path);
    DraftFile(const DraftFile&) = delete;
    DraftFile& operator=(const DraftFile&) = delete;
    ~DraftFile();

    void Append(ByteView content);
    void Empty();
    // Once closed, it is only written again by opening it anew.
    void Close();

private:
    std::filesystem::path path;
    int descriptor;
};

// Adds the whole of `content` to the end of the file, creating it. Only a regular file, or a symbolic link that leads
// to one, is added to: anything else is refused (EINVAL) without being opened, and no file is created where a dangling
// link points. When the disk refuses part of it, the file is cut
// back to what it held, so that a reader never meets half of an entry, and std::system_error is thrown.
void AppendToFile(const std::filesystem::path& path, ByteView content);

// Writes beside the file, flushes, renames, and flushes the folder. Throws std::system_error and leaves the old file.
// A symbolic link that leads to a regular file is written through when `throughLinks` is true: that file is the one
// replaced, and the link stays. Any other link is itself replaced by the file, and nothing else ever gives its name: a
// device, a pipe or a folder is refused (EINVAL). With a `modified` time, the new file carries it from the instant it
// takes the old one's place.
void ReplaceFile(const std::filesystem::path& path, ByteView content,
                 std::optional<std::filesystem::file_time_type> modified = std::nullopt, bool throughLinks = true);

// Gives the file a second name, `to`, which must not exist: a hard link, or where the file system refuses links a copy
// streamed beside it, unless `mayCopy` is false. Only a regular file of at most `largestBytes` is copied. A symbolic
// link gives the file that it names. Throws std::system_error and leaves no `to`.
void KeepUnderAnotherName(const std::filesystem::path& from, const std::filesystem::path& to,
                          std::uint64_t largestBytes, bool mayCopy = true);

// False when there was no such file. Throws std::system_error when it cannot be removed.
bool RemoveFile(const std::filesystem::path& path);

// Moves the file to `to`, in the same folder, over anything there. Throws std::system_error.
void RenameFile(const std::filesystem::path& from, const std::filesystem::path& to);

// Flushes a finished file and renames it over `to`, which must be in the same folder. Throws std::system_error.
void CommitFile(const std::filesystem::path& from, const std::filesystem::path& to);

// True for a name that, joined to a folder, names a file directly inside it.
bool IsSafeFileName(std::string_view name);
