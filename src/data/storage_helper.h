// Named save files in the data folder. Failures go to the diagnostic log; nothing here throws.
#pragma once

#include <optional>
#include <string>

#include "data/records/user_data.h"

namespace StorageHelper {

// Takes the record as it is now and writes it in the background; a load or a delete waits for that. Whatever goes
// wrong, the file holds either the old record or the new one.
void SaveData(const std::string& fileName, const UserData& record);
// For a caller who must know that the record is on the disk.
bool SaveDataAndWait(const std::string& fileName, const UserData& record);

// Nothing when the file is missing or unreadable. An unreadable file is moved aside, so the next save spares it.
std::optional<UserData> LoadData(const std::string& fileName);

void DeleteData(const std::string& fileName);

}  // namespace StorageHelper
