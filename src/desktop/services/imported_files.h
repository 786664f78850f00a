// The game's own copies of the files that the player picks.
#pragma once

#include <filesystem>
#include <string>

// A song's title is read from its file's name, so the copy keeps that name, or takes `name` if one is given. It goes
// into the first of the folders imports/1, imports/2, ... where it replaces nothing. Throws std::runtime_error, worded
// for the player.
std::filesystem::path ImportFile(const std::filesystem::path& source, const std::string& name,
                                 const std::filesystem::path& dataFolder);
