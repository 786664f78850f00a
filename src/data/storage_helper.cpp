#include "data/storage_helper.h"

#include <stdexcept>

#include "base/console.h"
#include "data/debug_mode.h"
#include "data/save_format.h"
#include "engine/app.h"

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

}  // namespace

bool StorageHelper::SaveData(const std::string& fileName, const UserData& record) {
    try {
        const fs::path path = SavePath(fileName);
        const std::string stamp = FileExists(path) ? " " + DateTime::Now().ToString() : "";
        ReplaceFile(path, EncodeSave(record));
        DebugMode::Log("[SaveData] Done: " + fileName + stamp + "\n" + path.string());
        Console::Log("[SaveData] Done!");
        return true;
    } catch (const std::exception& failure) {
        const std::string message = "[SaveData] Exception: " + fileName + " " + failure.what();
        DebugMode::LogError(message);
        Console::Error(message);
        return false;
    }
}

std::optional<UserData> StorageHelper::LoadData(const std::string& fileName) {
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
    try {
        if (!fs::remove(SavePath(fileName))) DebugMode::LogError("[DeleteData] Error " + fileName + " NOT found");
    } catch (const std::exception& failure) {
        DebugMode::LogError("[DeleteData]: Exception: " + fileName + " " + failure.what());
    }
}
