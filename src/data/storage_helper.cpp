#include "data/storage_helper.h"

#include <stdexcept>

#include "base/console.h"
#include "data/debug_mode.h"
#include "data/save_format.h"
#include "engine/app.h"
#include "engine/io/disk_writer.h"

namespace {

namespace fs = std::filesystem;

fs::path SavePath(const std::string& fileName) {
    if (!IsSafeFileName(fileName)) throw std::invalid_argument("Invalid file name");
    return App::DataFolder() / (fileName + ".gd");
}

// What cannot be read today may still be all of a player's progress.
void MoveAside(const fs::path& path) {
    const std::string firstName = path.string() + ".unreadable";
    std::string name = firstName;
    for (int number = 2; FileExists(name); ++number) name = firstName + "-" + std::to_string(number);
    std::error_code failure;
    fs::rename(path, name, failure);
    if (failure) Console::Error("Cannot move " + path.string() + " aside: " + failure.message());
}

UserData ReadOrMoveAside(const fs::path& path) {
    try {
        return DecodeSave(ReadFile(path));
    } catch (const std::exception&) {
        MoveAside(path);
        throw;
    }
}

void ReportFailedSave(const std::string& fileName, const std::string& reason) {
    const std::string message = "[SaveData] Exception: " + fileName + " " + reason;
    DebugMode::LogError(message);
    Console::Error(message);
}

void BeginSave(const std::string& fileName, const UserData& record, const Action& onSaved) {
    try {
        const fs::path path = SavePath(fileName);
        const std::string stamp = FileExists(path) ? " " + DateTime::Now().ToString() : "";
        DiskWriter::Replace(path, EncodeSave(record), [=](const std::string& failure) {
            if (!failure.empty()) return ReportFailedSave(fileName, failure);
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
    BeginSave(fileName, record, [&isSaved] { isSaved = true; });
    DiskWriter::Finish();
    return isSaved;
}

std::optional<UserData> StorageHelper::LoadData(const std::string& fileName) {
    DiskWriter::Finish();
    try {
        const fs::path path = SavePath(fileName);
        if (FileExists(path)) {
            UserData record = ReadOrMoveAside(path);
            DebugMode::Log("[LoadData] Done: " + fileName);
            return record;
        }
        DebugMode::LogError("[LoadData] Error " + fileName + " NOT found");
    } catch (const std::exception& failure) {
        DebugMode::LogError("[LoadData]: Exception: " + fileName + " " + failure.what());
    }
    return std::nullopt;
}

void StorageHelper::DeleteData(const std::string& fileName) {
    DiskWriter::Finish();
    try {
        if (!fs::remove(SavePath(fileName))) DebugMode::LogError("[DeleteData] Error " + fileName + " NOT found");
    } catch (const std::exception& failure) {
        DebugMode::LogError("[DeleteData]: Exception: " + fileName + " " + failure.what());
    }
}
