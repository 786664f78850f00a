// Which files of the data folder belong to which song, so that the editor harms neither another song nor an original.
#pragma once

#include <filesystem>

#include "data/records/user_data.h"

// Its audio and its notes: the cached copies of those that it downloads, and none of those that are packaged.
std::vector<std::filesystem::path> FilesOf(const Track& track);

// A file name, without its extension, for new notes: the id, numbered when a saved song plays the file of that name.
std::string FreeNoteFileStem(const UserData& player, const std::string& id);

// Spares whatever lies outside the data folder, and whatever a song of the catalogue uses.
void DeleteUnusedFiles(const UserData& player, const std::vector<std::filesystem::path>& files);
