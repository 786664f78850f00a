// The player's small settings, by key, in one file of the data folder. A damaged file gives the last that could be
// read, or else the defaults.
#pragma once

#include <string>

#include "base/event.h"
#include "base/kept_file.h"

namespace Preferences {

bool Has(const std::string& key);

// A value that was stored as another type counts as absent.
int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = "");

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
void DeleteAll();
// Raised by DeleteAll. Whatever shows a stored value shows it again, and so the default.
Event<>& OnDeleteAll();

// How the file was found when it was first read.
const KeptFile::Reading& Reading();

// Replaces the file in the background, if anything has changed. The runtime does it too, on pause and on quit.
void Save();

}  // namespace Preferences
