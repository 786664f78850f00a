#include "base/files.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const char* what, const fs::path& path, int error = errno) {
    throw std::system_error(error, std::generic_category(), std::string(what) + " " + path.string());
}

class OpenFile {
public:
    OpenFile(const fs::path& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        if (descriptor < 0) Fail("Cannot open", path);
    }
    OpenFile(OpenFile&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}
    OpenFile(const OpenFile&) = delete;
    int Release() { return std::exchange(descriptor, -1); }
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor >= 0) close(descriptor);
    }

    int descriptor;
};

// Of a regular file that may be read whole. Opening it with O_NONBLOCK keeps a named pipe from waiting for ever.
std::uint64_t SizeOfReadable(const OpenFile& file, const fs::path& path, std::uint64_t largestBytes) {
    struct stat status {};
    if (fstat(file.descriptor, &status) != 0) Fail("Cannot read", path);
    if (!S_ISREG(status.st_mode)) Fail("Not a file:", path, EINVAL);
    if (static_cast<std::uint64_t>(status.st_size) > largestBytes) Fail("The file is too large:", path, EFBIG);
    return status.st_size;
}

// Opens a regular file, or what a symbolic link leads to if that is one, for reading. Anything else is refused before
// it is opened, since opening a device can have effects of its own.
OpenFile OpenToRead(const fs::path& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) Fail("Cannot read", path);
    if (!S_ISREG(status.st_mode)) Fail("Not a file:", path, EINVAL);
    return OpenFile(path, O_RDONLY | O_NONBLOCK);
}

bool IsFolder(const fs::path& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// A draft is the game's own file beside the one it becomes: whatever else has its name is never written through. What
// an earlier try left there, a link, a pipe, a device or a file that has other names too, is only a name, and taking
// it away takes nothing from where it leads; a folder is left as it is and refuses.
OpenFile OpenDraft(const fs::path& path) {
    struct stat left {};
    if (lstat(path.c_str(), &left) == 0 && !S_ISDIR(left.st_mode)) unlink(path.c_str());
    OpenFile draft(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK);
    struct stat status {};
    if (fstat(draft.descriptor, &status) != 0) Fail("Cannot write", path);
    if (!S_ISREG(status.st_mode)) Fail("Not a file:", path, EINVAL);
    return draft;
}

void WriteAll(int descriptor, const fs::path& path, ByteView content) {
    while (!content.empty()) {
        const ssize_t written = write(descriptor, content.data(), content.size());
        if (written < 0 && errno != EINTR) Fail("Cannot write", path);
        if (written > 0) content = content.subspan(written);
    }
}

void WriteAll(const OpenFile& file, const fs::path& path, ByteView content) {
    WriteAll(file.descriptor, path, content);
}

// Beside the file, under a name that no folder holds: one left where a draft usually goes would stop every save.
fs::path DraftPathOf(const fs::path& file) {
    constexpr int otherNames = 8;
    fs::path draft = file.string() + ".new";
    for (int number = 2; number <= otherNames && IsFolder(draft); ++number) {
        draft = file.string() + ".new" + std::to_string(number);
    }
    return draft;
}

void Write(const fs::path& path, ByteView content, std::optional<fs::file_time_type> modified) {
    const OpenFile file = OpenDraft(path);
    WriteAll(file, path, content);
    if (!modified) return;
    const auto sinceEpoch = std::chrono::file_clock::to_sys(*modified).time_since_epoch();
    const auto seconds = std::chrono::floor<std::chrono::seconds>(sinceEpoch);
    const timespec time{.tv_sec = seconds.count(),
                        .tv_nsec = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch - seconds).count()};
    const timespec times[] = {time, time};
    // Only a date is lost when this fails, and the content is still worth having.
    futimens(file.descriptor, times);
}

void Flush(const fs::path& path) {
    const OpenFile file(path, O_RDONLY | O_NONBLOCK);
    // Some file systems cannot flush a folder, and say so with EINVAL.
    if (fsync(file.descriptor) != 0 && errno != EINVAL) Fail("Cannot flush", path);
}

fs::path FolderOf(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : ".";
}

bool IsRegular(const fs::path& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// The file that a replacement of `path` must write. A symbolic link that leads to a regular file is written through,
// since only the player puts links in their own folder. One that leads to anything else, or nowhere, is replaced
// itself, so that nothing is written where it points: a device, a pipe, a folder, or a file yet to be made elsewhere.
fs::path WrittenPath(const fs::path& path, bool throughLinks) {
    std::error_code error;
    if (!throughLinks || !fs::is_symlink(fs::symlink_status(path, error)) || !IsRegular(path)) return path;
    const fs::path target = fs::canonical(path, error);
    return error ? path : target;
}

// Only a regular file, or a symbolic link, gives its name to a replacement: never a device, a pipe or a folder.
void ExpectReplaceable(const fs::path& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) return;
    if (!S_ISREG(status.st_mode) && !S_ISLNK(status.st_mode)) Fail("Not a file:", path, EINVAL);
}

// File systems without hard links, or a link that leads to another one, refuse with these.
bool RefusesLinks(int error) {
    return error == EPERM || error == EXDEV || error == EMLINK || error == EOPNOTSUPP;
}

// Of a regular file no larger than `largestBytes`, which it must still be while it is read.
void CopyStreamed(const fs::path& from, const fs::path& to, std::uint64_t largestBytes) {
    constexpr std::size_t chunkBytes = 64 * 1024;
    const fs::path draft = DraftPathOf(to);
    const OpenFile source = OpenToRead(from);
    SizeOfReadable(source, from, largestBytes);
    try {
        {
            const OpenFile copy = OpenDraft(draft);
            std::vector<std::uint8_t> chunk(chunkBytes);
            for (std::uint64_t copied = 0;;) {
                const ssize_t count = read(source.descriptor, chunk.data(), chunk.size());
                if (count == 0) break;
                if (count < 0 && errno == EINTR) continue;
                if (count < 0) Fail("Cannot read", from);
                copied += count;
                if (copied > largestBytes) Fail("The file is too large:", from, EFBIG);
                WriteAll(copy, draft, ByteView(chunk).first(count));
            }
        }
        CommitFile(draft, to);
    } catch (const std::system_error&) {
        unlink(draft.c_str());
        throw;
    }
}

}  // namespace

bool FileExists(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

Bytes ReadFile(const fs::path& path, std::uint64_t largestBytes) {
    const OpenFile file = OpenToRead(path);
    Bytes content(SizeOfReadable(file, path, largestBytes));
    std::size_t filled = 0;
    while (filled < content.size()) {
        const ssize_t count = read(file.descriptor, content.data() + filled, content.size() - filled);
        if (count == 0) break;
        if (count < 0 && errno != EINTR) Fail("Cannot read", path);
        if (count > 0) filled += count;
    }
    content.resize(filled);
    return content;
}

struct ByteSource::File {
    OpenFile opened;
    fs::path path;
};

ByteSource::ByteSource(Bytes content) : content(std::move(content)), size(this->content.size()) {}

ByteSource::ByteSource(const fs::path& path, std::uint64_t largestBytes)
    : file(new File{OpenToRead(path), path}), size(SizeOfReadable(file->opened, path, largestBytes)) {}

ByteSource::ByteSource(ByteSource&&) noexcept = default;
ByteSource& ByteSource::operator=(ByteSource&&) noexcept = default;
ByteSource::~ByteSource() = default;

ByteView ByteSource::Read(std::uint64_t offset, std::size_t count, Bytes& buffer) const {
    offset = std::min(offset, size);
    count = static_cast<std::size_t>(std::min<std::uint64_t>(count, size - offset));
    if (!file) return ByteView(content).subspan(offset, count);

    buffer.resize(count);
    std::size_t filled = 0;
    while (filled < count) {
        const ssize_t got =
            pread(file->opened.descriptor, buffer.data() + filled, count - filled, static_cast<off_t>(offset + filled));
        if (got == 0) break;
        if (got < 0 && errno != EINTR) Fail("Cannot read", file->path);
        if (got > 0) filled += got;
    }
    return ByteView(buffer).first(filled);
}

void ReplaceFile(const fs::path& path, ByteView content, std::optional<fs::file_time_type> modified,
                 bool throughLinks) {
    const fs::path target = WrittenPath(path, throughLinks);
    const fs::path draft = DraftPathOf(target);
    ExpectReplaceable(target);
    try {
        Write(draft, content, modified);
        CommitFile(draft, target);
    } catch (const std::system_error&) {
        unlink(draft.c_str());
        throw;
    }
}

void AppendToFile(const fs::path& path, ByteView content) {
    // Only a regular file, or a link that leads to one, is opened: opening a device can have effects of its own, and
    // a file created through a dangling link would lie wherever it points. O_NONBLOCK keeps a pipe that takes the name
    // meanwhile from holding the game up.
    struct stat named {};
    const bool isNamed = lstat(path.c_str(), &named) == 0;
    const bool isLinkToFile = isNamed && S_ISLNK(named.st_mode) && IsRegular(path);
    if (isNamed && !S_ISREG(named.st_mode) && !isLinkToFile) Fail("Not a file:", path, EINVAL);
    const OpenFile file(path, O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | (isLinkToFile ? 0 : O_NOFOLLOW));
    struct stat status {};
    if (fstat(file.descriptor, &status) != 0) Fail("Cannot read", path);
    if (!S_ISREG(status.st_mode)) Fail("Not a file:", path, EINVAL);
    while (!content.empty()) {
        const ssize_t written = write(file.descriptor, content.data(), content.size());
        if (written < 0 && errno != EINTR) {
            const int error = errno;
            // Nothing but this game appends here, so the size it had is where its last whole entry ends.
            if (ftruncate(file.descriptor, status.st_size) != 0) {
                // Nothing more can be done; the error below says what went wrong first.
            }
            Fail("Cannot write", path, error);
        }
        if (written > 0) content = content.subspan(written);
    }
}

void CommitFile(const fs::path& from, const fs::path& to) {
    Flush(from);
    if (rename(from.c_str(), to.c_str()) != 0) Fail("Cannot replace", to);
    Flush(FolderOf(to));
}

void KeepUnderAnotherName(const fs::path& from, const fs::path& to, std::uint64_t largestBytes, bool mayCopy) {
    if (linkat(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), AT_SYMLINK_FOLLOW) != 0) {
        if (!mayCopy || !RefusesLinks(errno)) Fail("Cannot keep", to);
        CopyStreamed(from, to, largestBytes);
        return;
    }
    try {
        Flush(FolderOf(to));
    } catch (const std::system_error&) {
        unlink(to.c_str());
        throw;
    }
}

bool RemoveFile(const fs::path& path) {
    if (unlink(path.c_str()) != 0) {
        if (errno == ENOENT) return false;
        Fail("Cannot remove", path);
    }
    Flush(FolderOf(path));
    return true;
}

void RenameFile(const fs::path& from, const fs::path& to) {
    if (rename(from.c_str(), to.c_str()) != 0) Fail(("Cannot rename " + from.string() + " to").c_str(), to);
    Flush(FolderOf(to));
}

DraftFile::DraftFile(const fs::path& path) : path(path), descriptor(OpenDraft(path).Release()) {}

DraftFile::~DraftFile() {
    Close();
}

void DraftFile::Append(ByteView content) {
    if (descriptor < 0) Fail("Cannot write", path, EBADF);
    WriteAll(descriptor, path, content);
}

void DraftFile::Empty() {
    if (descriptor < 0 || ftruncate(descriptor, 0) != 0 || lseek(descriptor, 0, SEEK_SET) != 0) {
        Fail("Cannot write", path, descriptor < 0 ? EBADF : errno);
    }
}

void DraftFile::Close() {
    if (descriptor >= 0) close(std::exchange(descriptor, -1));
}

bool IsSafeFileName(std::string_view name) {
    // Leaves room for the suffix of a draft.
    constexpr std::size_t longestName = NAME_MAX - 32;
    if (name.empty() || name.size() > longestName || name == "." || name == "..") return false;
    for (const unsigned char character : name) {
        if (character == '/' || character == '\\' || character < ' ') return false;
    }
    return true;
}
