#include "base/kept_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "base/console.h"

namespace KeptFile {
namespace {

namespace fs = std::filesystem;

bool TryUse(const fs::path& file, const std::function<void(ByteView)>& use, Bytes* content = nullptr) {
    try {
        Bytes bytes = ReadFile(file);
        use(bytes);
        if (content) *content = std::move(bytes);
        return true;
    } catch (const std::exception& failure) {
        Console::Error("Cannot read " + file.string() + ": " + failure.what());
        return false;
    }
}

// The copy carries the time of the file that it copies, which is when that content was saved.
std::string RefreshCopy(const fs::path& file, ByteView content) {
    try {
        std::error_code ignored;
        const fs::file_time_type saved = fs::last_write_time(file, ignored);
        ReplaceFile(CopyOf(file), content);
        fs::last_write_time(CopyOf(file), saved, ignored);
        return "";
    } catch (const std::system_error& failure) {
        return failure.what();
    }
}

}  // namespace

fs::path CopyOf(const fs::path& file) {
    return file.string() + ".backup";
}

Reading Read(const fs::path& file, const std::function<void(ByteView)>& use) {
    Reading reading;
    if (!FileExists(file)) return reading;

    Bytes content;
    if (TryUse(file, use, &content)) {
        reading.outcome = Outcome::Read;
        reading.copyFailure = RefreshCopy(file, content);
        return reading;
    }
    reading.damagedFile = SetAside(file);

    const fs::path copy = CopyOf(file);
    std::error_code ignored;
    if (fs::exists(fs::symlink_status(copy)) && TryUse(copy, use, &content)) {
        reading.outcome = Outcome::Restored;
        reading.copyTime = fs::last_write_time(copy, ignored);
        // So that the file is there again even if the game should end before it next saves. A damaged file that
        // could not be moved aside stays as it is.
        if (reading.damagedFile.empty()) return reading;
        try {
            ReplaceFile(file, content);
        } catch (const std::system_error& failure) {
            reading.copyFailure = failure.what();
        }
        return reading;
    }
    reading.outcome = Outcome::Lost;
    if (fs::exists(fs::symlink_status(copy))) SetAside(copy);
    return reading;
}

fs::path SetAside(const fs::path& file) {
    const std::string firstName = file.string() + ".unreadable";
    std::string name = firstName;
    std::error_code ignored;
    for (int number = 2; fs::exists(fs::symlink_status(name, ignored)); ++number) {
        name = firstName + "-" + std::to_string(number);
    }
    if (std::rename(file.c_str(), name.c_str()) == 0) return name;
    Console::Error("Cannot move " + file.string() + " aside: " + std::strerror(errno));
    return {};
}

void ForgetCopy(const fs::path& file) {
    std::error_code ignored;
    fs::remove(CopyOf(file), ignored);
}

}  // namespace KeptFile
