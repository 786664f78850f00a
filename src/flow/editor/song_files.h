// Which files of the data folder belong to which song, so that the editor harms neither another song, nor an
// original, nor the game's own files.
#pragma once

#include <filesystem>

#include "data/records/user_data.h"

// Its audio and its notes: the cached copies of those that it downloads, and none of those that are packaged.
std::vector<std::filesystem::path> FilesOf(const Track& track);

// A file name, without its extension, for new notes: the id, numbered when a saved song plays the file of that name.
std::string FreeNoteFileStem(const UserData& player, const std::string& id);

// Deletes only what the game made for songs: downloads and created notes directly in the data folder, and the copies
// of the player's files. Spares links, folders, and whatever a song of the catalogue uses, whatever the paths say.
void DeleteUnusedFiles(const UserData& player, const std::vector<std::filesystem::path>& files);
