// What the player is told when a file of the data folder was found damaged, or cannot be written.
#pragma once

#include <string>

#include "base/kept_file.h"

// One message for both files. Empty when both were read as they were, or were not there.
std::string DamageReport(const KeptFile::Reading& save, const KeptFile::Reading& preferences);

// The heading of that message: the save comes first, then the settings, and a file removed by hand is missing, not
// damaged.
std::string DamageHeading(const KeptFile::Reading& save, const KeptFile::Reading& preferences);

// For the start of a spell of failing saves. The record stays in memory, and each save point tries again.
std::string SaveFailureReport();
