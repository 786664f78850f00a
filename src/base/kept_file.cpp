#include "base/kept_file.h"

#include <cerrno>
#include <set>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>

#include "base/console.h"
#include "base/shared_state.h"

namespace KeptFile {
namespace {

namespace fs = std::filesystem;

enum class Use {
    Accepted,
    // Damaged, or far larger than any such file.
    Refused,
    TooLarge,
    // The system would not hand over its bytes.
    Unreadable,
};

Use TryOnce(const fs::path& file, std::uint64_t largestBytes, const std::function<void(ByteView)>& use,
            Bytes* content) {
    Bytes bytes;
    try {
        bytes = ReadFile(file, largestBytes);
    } catch (const std::system_error& failure) {
        Console::Error("Cannot read " + file.string() + ": " + failure.what());
        if (failure.code().value() == EFBIG) return Use::TooLarge;
        // Something other than a file in its place.
        if (failure.code().value() == EINVAL) return Use::Refused;
        return Use::Unreadable;
    }
    try {
        use(bytes);
    } catch (const std::exception& failure) {
        Console::Error("Cannot read " + file.string() + ": " + failure.what());
        return Use::Refused;
    }
    if (content) *content = std::move(bytes);
    return Use::Accepted;
}

// A read that the system refused may well work a moment later, and the progress is worth the second try.
Use TryUse(const fs::path& file, std::uint64_t largestBytes, const std::function<void(ByteView)>& use, Bytes* content) {
    const Use first = TryOnce(file, largestBytes, use, content);
    return first == Use::Unreadable ? TryOnce(file, largestBytes, use, content) : first;
}

bool IsThere(const fs::path& file) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(file, ignored));
}

struct HeldFiles {
    std::set<fs::path> files;
};

// When the name itself last changed: a new name for a file, a move or a copy all set it to the moment they happened.
std::optional<timespec> NameChanged(const fs::path& file, bool followLinks) {
    struct stat status {};
    if ((followLinks ? stat(file.c_str(), &status) : lstat(file.c_str(), &status)) != 0) return std::nullopt;
    return status.st_ctim;
}

bool IsBefore(const timespec& earlier, const timespec& later) {
    return earlier.tv_sec < later.tv_sec || (earlier.tv_sec == later.tv_sec && earlier.tv_nsec < later.tv_nsec);
}

// Whether `kept`, a name of the folder, already holds the bytes of `file`: the same file under a second name, or a
// copy of it. A symbolic link holds nothing, even one that leads to the file.
bool HoldsTheBytesOf(const fs::path& kept, const fs::path& file, std::uint64_t largestBytes) {
    struct stat keptStatus {
    }, fileStatus{};
    if (lstat(kept.c_str(), &keptStatus) != 0 || !S_ISREG(keptStatus.st_mode)) return false;
    if (stat(file.c_str(), &fileStatus) != 0 || !S_ISREG(fileStatus.st_mode)) return false;
    if (keptStatus.st_dev == fileStatus.st_dev && keptStatus.st_ino == fileStatus.st_ino) return true;
    if (keptStatus.st_size != fileStatus.st_size) return false;
    try {
        return ReadFile(kept, largestBytes) == ReadFile(file, largestBytes);
    } catch (const std::system_error&) {
        return false;
    }
}

std::string SetAsideName(const fs::path& file, int number) {
    return file.string() + ".unreadable" + (number == 1 ? "" : "-" + std::to_string(number));
}

// The copy carries the time of the file that it copies, which is when that content was saved.
std::string RefreshCopy(const fs::path& file, ByteView content) {
    try {
        std::error_code unknown;
        const fs::file_time_type saved = fs::last_write_time(file, unknown);
        ReplaceFile(CopyOf(file), content, unknown ? std::nullopt : std::optional(saved));
        return "";
    } catch (const std::system_error& failure) {
        return failure.what();
    }
}

fs::path NewestSetAside(const fs::path& file) {
    fs::path last;
    for (int number = 1; IsThere(SetAsideName(file, number)); ++number) last = SetAsideName(file, number);
    return last;
}

// Whether the newest file set aside was set aside after the copy was last refreshed, or marked as written since.
bool IsSetAsideSinceCopy(const fs::path& setAside, const fs::path& file) {
    const auto keptAt = setAside.empty() ? std::nullopt : NameChanged(setAside, false);
    const auto copied = NameChanged(CopyOf(file), true);
    return keptAt && copied && !IsBefore(*keptAt, *copied);
}

// The file that a restore which was cut off kept aside: the newest one set aside, if that happened after the copy
// was last refreshed and the file was not written since. An older one is from another restore, and this file was
// removed since. Empty when there is none.
fs::path CutOffRestoresFile(const fs::path& file) {
    const fs::path last = NewestSetAside(file);
    return IsSetAsideSinceCopy(last, file) ? last : fs::path();
}

void Hold(const fs::path& file, Reading& reading) {
    if (!IsThere(file)) return;
    reading.isHeld = true;
    Shared<HeldFiles>().files.insert(file);
    Console::Error("Nothing is written over " + file.string() + ": it could not be kept aside.");
}

void GiveUp(const fs::path& file, std::uint64_t largestBytes, Use copyUse, Reading& reading) {
    reading.outcome = Outcome::Lost;
    if (reading.damagedFile.empty()) Hold(file, reading);
    const fs::path copy = CopyOf(file);
    if (!IsThere(copy)) return;
    // A copy that the system would not hand over may yet hold the progress: its bytes are kept either way.
    const bool isKept = !SetAside(copy, largestBytes, copyUse != Use::TooLarge).empty();
    if (copyUse == Use::Unreadable || !isKept) return;
    try {
        // The copy first, so that a game that ends in between finds the file and says again what became of it.
        RemoveFile(copy);
        if (!reading.damagedFile.empty()) RemoveFile(file);
    } catch (const std::system_error& failure) {
        Console::Error(failure.what());
    }
}

void Restore(const fs::path& file, std::uint64_t largestBytes, const std::function<void(ByteView)>& use,
             Reading& reading) {
    Bytes content;
    const fs::path copy = CopyOf(file);
    const Use copyUse = IsThere(copy) ? TryUse(copy, largestBytes, use, &content) : Use::Refused;
    if (copyUse != Use::Accepted) return GiveUp(file, largestBytes, copyUse, reading);

    std::error_code unknown;
    reading.copyTime = fs::last_write_time(copy, unknown);
    reading.outcome = Outcome::RestoredInMemory;
    if (IsThere(file) && reading.damagedFile.empty()) {
        // Its bytes would be lost.
        reading.copyFailure = "the damaged file could not be kept aside";
        return Hold(file, reading);
    }
    try {
        // So that the file is there again even if the game should end before it next saves. Where a link led to the
        // damaged file, that file is kept aside as it is, and the link gives way.
        ReplaceFile(file, content, unknown ? std::nullopt : std::optional(reading.copyTime), false);
        reading.outcome = Outcome::Restored;
        NoteWritten(file);
    } catch (const std::system_error& failure) {
        reading.copyFailure = failure.what();
    }
}

}  // namespace

fs::path CopyOf(const fs::path& file) {
    return file.string() + ".backup";
}

Reading Read(const fs::path& file, std::uint64_t largestBytes, const std::function<void(ByteView)>& use) {
    Reading reading{.file = file};
    if (!IsThere(file)) {
        if (!FileExists(CopyOf(file))) return reading;
        reading.damagedFile = CutOffRestoresFile(file);
        reading.wasMissing = reading.damagedFile.empty();
        Restore(file, largestBytes, use, reading);
        return reading;
    }

    Bytes content;
    const Use fileUse = TryUse(file, largestBytes, use, &content);
    if (fileUse == Use::Accepted) {
        reading.outcome = Outcome::Read;
        reading.copyFailure = RefreshCopy(file, content);
        return reading;
    }
    reading.damagedFile = SetAside(file, largestBytes, fileUse != Use::TooLarge);
    Restore(file, largestBytes, use, reading);
    return reading;
}

fs::path SetAside(const fs::path& file, std::uint64_t largestBytes, bool mayCopy) {
    int number = 1;
    for (; IsThere(SetAsideName(file, number)); ++number) {
        // Kept by an earlier launch that could not put the copy in the file's place.
        if (HoldsTheBytesOf(SetAsideName(file, number), file, largestBytes)) return SetAsideName(file, number);
    }
    fs::path name = SetAsideName(file, number);
    // Anything but a regular file, or a link to one, holds no bytes to copy, and a second name would leave it in the
    // way of the copy: it moves aside whole.
    try {
        if (FileExists(file)) {
            KeepUnderAnotherName(file, name, largestBytes, mayCopy);
            return name;
        }
    } catch (const std::system_error& failure) {
        Console::Error("Cannot keep " + file.string() + " aside: " + failure.what());
    }
    // Then the file itself moves, which a missing file beside its copy tells the next launch.
    try {
        RenameFile(file, name);
        return name;
    } catch (const std::system_error& failure) {
        Console::Error("Cannot move " + file.string() + " aside: " + failure.what());
        return {};
    }
}

void NoteWritten(const fs::path& file) {
    if (!IsSetAsideSinceCopy(NewestSetAside(file), file)) return;
    // Touching the copy moves the time at which its name last changed past the file set aside, without changing
    // its content or its date: from now on, a missing file was removed, not left by a restore.
    const fs::path copy = CopyOf(file);
    struct stat status {};
    const timespec touched[2] = {{.tv_sec = 0, .tv_nsec = UTIME_NOW}, {.tv_sec = 0, .tv_nsec = UTIME_OMIT}};
    if (stat(copy.c_str(), &status) != 0 || !S_ISREG(status.st_mode) ||
        utimensat(AT_FDCWD, copy.c_str(), touched, 0) != 0) {
        Console::Warning("The copy of " + file.string() + " could not be marked as older than its file.");
    }
}

bool MayReplace(const fs::path& file) {
    return !Shared<HeldFiles>().files.contains(file);
}

void ForgetCopy(const fs::path& file) {
    const fs::path copy = CopyOf(file);
    // Nothing comes back from what is not a regular file, nor from a link that leads to none, so they may stay.
    std::error_code unknown;
    if (fs::is_symlink(fs::symlink_status(copy, unknown)) || FileExists(copy)) RemoveFile(copy);
    Shared<HeldFiles>().files.erase(file);
}

}  // namespace KeptFile
