/*
 * Turns a file name into a path in the data folder and moves player records between that file and
 * memory. Both ways of saving go through BeginSave, which encodes the record before it hands the
 * bytes to DiskWriter. The waiting save, the load and the delete call DiskWriter::Finish, so that
 * they do not overlap a write still under way. KeptFile is asked before a save and told after it,
 * reads for a load, and drops its copy for a delete.
 */
#include "data/storage_helper.h"

#include <stdexcept>

#include "base/console.h"
#include "data/debug_mode.h"
#include "data/save_format.h"
#include "engine/app.h"
#include "engine/io/disk_writer.h"

namespace {

namespace fs = std::filesystem;

// A save holds the player's own songs too, but not their notes or audio: a hundred times the largest one seen is still
// far below this, which is also what the format's reader accepts.
constexpr std::uint64_t largestSaveBytes = 64 << 20;

// Throws on a bad name, so callers call it inside their try block. The name "a" gives "a.gd".
fs::path SavePath(const std::string& fileName) {
    if (!IsSafeFileName(fileName)) throw std::invalid_argument("Invalid file name");
    return App::DataFolder() / (fileName + ".gd");
}

void ReportFailedSave(const std::string& fileName, const std::string& reason) {
    const std::string message = "[SaveData] Exception: " + fileName + " " + reason;
    DebugMode::LogError(message);
    Console::Error(message);
}

void BeginSave(const std::string& fileName, const UserData& record, const Action& onSaved) {
    try {
        const fs::path path = SavePath(fileName);
        if (!KeptFile::MayReplace(path))
            throw std::runtime_error("the damaged file in its place could not be kept aside");
        // Looked up before the write, while it still tells whether an older file is being
        // replaced; a first save logs no time.
        const std::string stamp = FileExists(path) ? " " + DateTime::Now().ToString() : "";
        // Captures by value, because the callback can run after BeginSave has returned and its
        // arguments are gone.
        DiskWriter::Replace(path, EncodeSave(record), [=](const std::string& failure) {
            // A failed write neither counts as written nor reaches `onSaved`.
            if (!failure.empty()) return ReportFailedSave(fileName, failure);
            KeptFile::NoteWritten(path);
            DebugMode::Log("[SaveData] Done: " + fileName + stamp + "\n" + path.string());
            Console::Log("[SaveData] Done!");
            Call(onSaved);
        });
    } catch (const std::exception& failure) {
        ReportFailedSave(fileName, failure.what());
    }
}

}  // namespace

void StorageHelper::SaveData(const std::string& fileName, const UserData& record) {
    BeginSave(fileName, record, {});
}

bool StorageHelper::SaveDataAndWait(const std::string& fileName, const UserData& record) {
    bool isSaved = false;
    // The callback writes to this local, so it has to run before the function returns, hence the
    // Finish that follows. A save that fails early never calls it, and the answer stays false.
    BeginSave(fileName, record, [&isSaved] { isSaved = true; });
    DiskWriter::Finish();
    return isSaved;
}

std::optional<UserData> StorageHelper::LoadData(const std::string& fileName, KeptFile::Reading* reading) {
    DiskWriter::Finish();
    try {
        std::optional<UserData> record;
        std::string failure;
        const KeptFile::Reading found = KeptFile::Read(SavePath(fileName), largestSaveBytes, [&](ByteView content) {
            try {
                record = DecodeSave(content);
            } catch (const std::exception& error) {
                // Keeps the first error only: when the file and then its copy fail to decode, the
                // log names what was wrong with the file. Throwing on tells KeptFile that this
                // content is unreadable.
                if (failure.empty()) failure = error.what();
                throw;
            }
        });
        // Left untouched when the name is refused or the read itself throws.
        if (reading) *reading = found;
        if (found.outcome == KeptFile::Outcome::Missing)
            DebugMode::LogError("[LoadData] Error " + fileName + " NOT found");
        if (!failure.empty()) DebugMode::LogError("[LoadData]: Exception: " + fileName + " " + failure);
        if (!found.copyFailure.empty())
            DebugMode::LogError("[LoadData] No copy of " + fileName + ": " + found.copyFailure);
        if (found.outcome == KeptFile::Outcome::Restored) DebugMode::Log("[LoadData] Restored: " + fileName);
        if (found.outcome == KeptFile::Outcome::RestoredInMemory)
            DebugMode::LogError("[LoadData] Restored but not written: " + fileName);
        if (record) DebugMode::Log("[LoadData] Done: " + fileName);
        return record;
    } catch (const std::exception& failure) {
        DebugMode::LogError("[LoadData]: Exception: " + fileName + " " + failure.what());
    }
    return std::nullopt;
}

bool StorageHelper::DeleteData(const std::string& fileName) {
    DiskWriter::Finish();
    try {
        const fs::path path = SavePath(fileName);
        // Goes first: if it throws, the record is still in place and the answer is false.
        KeptFile::ForgetCopy(path);
        std::error_code unknown;
        // symlink_status looks at the link itself, not at its target. A link that leads to no file
        // is removed like a plain file.
        if (fs::is_symlink(fs::symlink_status(path, unknown)) && FileExists(path)) {
            ReplaceFile(path, EncodeSave(UserData()));
        } else if (!RemoveFile(path)) {
            // A missing file is logged but still counts as deleted, since nothing is left to load.
            DebugMode::LogError("[DeleteData] Error " + fileName + " NOT found");
        }
        return true;
    } catch (const std::exception& failure) {
        DebugMode::LogError("[DeleteData]: Exception: " + fileName + " " + failure.what());
        return false;
    }
}
