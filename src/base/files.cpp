#include "base/files.h"

#include <cerrno>
#include <climits>
#include <system_error>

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
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(descriptor); }

    const int descriptor;
};

void Write(const fs::path& path, ByteView content) {
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    while (!content.empty()) {
        const ssize_t written = write(file.descriptor, content.data(), content.size());
        if (written < 0 && errno != EINTR) Fail("Cannot write", path);
        if (written > 0) content = content.subspan(written);
    }
}

void Flush(const fs::path& path) {
    const OpenFile file(path, O_RDONLY);
    // Some file systems cannot flush a folder, and say so with EINVAL.
    if (fsync(file.descriptor) != 0 && errno != EINVAL) Fail("Cannot flush", path);
}

}  // namespace

bool FileExists(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

Bytes ReadFile(const fs::path& path, std::uint64_t largestBytes) {
    // Without O_NONBLOCK, opening a named pipe would wait for ever.
    const OpenFile file(path, O_RDONLY | O_NONBLOCK);
    struct stat status {};
    if (fstat(file.descriptor, &status) != 0) Fail("Cannot read", path);
    if (!S_ISREG(status.st_mode)) Fail("Not a file:", path, EINVAL);
    if (static_cast<std::uint64_t>(status.st_size) > largestBytes) Fail("The file is too large:", path, EFBIG);

    Bytes content(status.st_size);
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

void ReplaceFile(const fs::path& path, ByteView content) {
    const fs::path draft = path.string() + ".new";
    try {
        Write(draft, content);
        CommitFile(draft, path);
    } catch (const std::system_error&) {
        unlink(draft.c_str());
        throw;
    }
}

void AppendToFile(const fs::path& path, ByteView content) {
    // O_NONBLOCK keeps a named pipe from holding the game up; it changes nothing for a file.
    const OpenFile file(path, O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK);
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
    Flush(to.has_parent_path() ? to.parent_path() : ".");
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
