// The editor's changes to the catalogue. The catalogue and the rows must be rebuilt after each.
#pragma once

#include "data/records/user_data.h"

int CountSongs(const UserData& player);

// An id names files, and is listed with others in a text that "|" separates.
bool IsUsableId(const std::string& id);
// In any letter case.
bool IsIdTaken(const UserData& player, const std::string& id);

// Adds the song, or moves it, so that it stands at its `index` among the songs, or as near to that as there is room.
void PlaceSong(UserData& player, const TrackPtr& song);
// With its row, and so with its stars.
void RemoveSong(UserData& player, const TrackPtr& song);
