#include "base/kept_file.h"

#include <cerrno>
#include <system_error>

#include "base/console.h"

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

// The newest file that an earlier restore kept aside, which a restore that was cut off leaves behind.
fs::path LastSetAside(const fs::path& file) {
    fs::path last;
    for (int number = 1; IsThere(SetAsideName(file, number)); ++number) last = SetAsideName(file, number);
    return last;
}

void GiveUp(const fs::path& file, Use copyUse, Reading& reading) {
    reading.outcome = Outcome::Lost;
    const fs::path copy = CopyOf(file);
    if (!IsThere(copy)) return;
    // A copy that the system would not hand over may yet hold the progress: its bytes are kept either way.
    const bool isKept = !SetAside(copy, copyUse != Use::TooLarge).empty();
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
    if (copyUse != Use::Accepted) return GiveUp(file, copyUse, reading);

    std::error_code unknown;
    reading.copyTime = fs::last_write_time(copy, unknown);
    reading.outcome = Outcome::RestoredInMemory;
    if (IsThere(file) && reading.damagedFile.empty()) {
        // Its bytes would be lost.
        reading.copyFailure = "the damaged file could not be kept aside";
        return;
    }
    try {
        // So that the file is there again even if the game should end before it next saves.
        ReplaceFile(file, content, unknown ? std::nullopt : std::optional(reading.copyTime));
        reading.outcome = Outcome::Restored;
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
        reading.damagedFile = LastSetAside(file);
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
    reading.damagedFile = SetAside(file, fileUse != Use::TooLarge);
    Restore(file, largestBytes, use, reading);
    return reading;
}

fs::path SetAside(const fs::path& file, bool mayCopy) {
    std::error_code unknown;
    int number = 1;
    for (; IsThere(SetAsideName(file, number)); ++number) {
        // Kept by a restore that was cut off before the copy took the file's place.
        if (fs::equivalent(file, SetAsideName(file, number), unknown)) return SetAsideName(file, number);
    }
    fs::path name = SetAsideName(file, number);
    try {
        KeepUnderAnotherName(file, name, mayCopy);
        return name;
    } catch (const std::system_error& failure) {
        Console::Error("Cannot keep " + file.string() + " aside: " + failure.what());
        return {};
    }
}

void ForgetCopy(const fs::path& file) {
    RemoveFile(CopyOf(file));
}

}  // namespace KeptFile
