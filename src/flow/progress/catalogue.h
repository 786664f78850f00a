// Keeps the player's song catalogue and progress rows in step with each other and with the packaged catalogue.
#pragma once

#include <optional>

#include "data/records/user_data.h"

// The indexes of the two entries without an id that frame the songs.
constexpr int headPlaceholderIndex = -1;
constexpr int footPlaceholderIndex = 9999;

// Each level runs a step faster than the one before, up to the cap.
constexpr float speedStep = 0.0025f;
constexpr float speedMax = 0.165f;

// Nothing when the group has no catalogue. Throws std::runtime_error when it does not parse.
std::optional<std::vector<TrackPtr>> LoadPackagedCatalogue(const std::string& group);

// Adds, updates and removes the songs that the packaged catalogue lists. RebuildCatalogue must follow.
void MergeCatalogue(UserData& player, const std::vector<TrackPtr>& packaged);
// Takes over only the download addresses of the songs that both have.
void RefreshAddresses(UserData& player, const std::vector<TrackPtr>& packaged);

// Drops songs without files, sorts and renumbers the rest, and frames them with the placeholders.
void RebuildCatalogue(UserData& player, const GameConfig& config);
// One row to each entry, each song with its level and speed. The songs listed in `openSongs` open again.
void RebuildStages(UserData& player, const GameConfig& config, const std::string& openSongs);
