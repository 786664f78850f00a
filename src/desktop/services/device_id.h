// The name by which the analytics know this installation. It is random, and so says nothing about the computer.
#pragma once

#include <filesystem>
#include <string>

// Made at the first launch and kept in the data folder.
std::string DeviceId(const std::filesystem::path& dataFolder);
