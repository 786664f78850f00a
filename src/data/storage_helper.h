// Named save files in the data folder. Failures go to the diagnostic log; nothing here throws.
#pragma once

#include <optional>
#include <string>

#include "base/kept_file.h"
#include "data/records/user_data.h"

namespace StorageHelper {

// Takes the record as it is now and writes it in the background; a load or a delete waits for that. Whatever goes
// wrong, the file holds either the old record or the new one.
void SaveData(const std::string& fileName, const UserData& record);
// For a caller who must know that the record is on the disk.
bool SaveDataAndWait(const std::string& fileName, const UserData& record);

// A file that loads is kept as a copy beside it. An unreadable file is moved aside, so the next save spares it, and
// the copy is loaded in its place. Nothing when neither loads. `reading` learns which of these came about. A damaged
// file that could not be moved aside is never saved over in this run.
std::optional<UserData> LoadData(const std::string& fileName, KeptFile::Reading* reading = nullptr);

// Takes the record away with its copy, so that nothing brings it back. A file that a symbolic link leads to is
// emptied to a fresh record instead, so that the link stays and later saves go on through it. False when the record
// or its copy could not be taken away.
bool DeleteData(const std::string& fileName);

}  // namespace StorageHelper
