// When a song is open, and how a result or a reward changes that.
#pragma once

#include "data/records/user_data.h"

// None when there is no such.
StagePtr FindStage(const UserData& player, const std::string& id);
TrackPtr FindTrack(const UserData& player, const std::string& id);
StagePtr FirstOpenSong(const UserData& player);
StagePtr LastOpenSong(const UserData& player);
StagePtr FirstLockedStage(const UserData& player);
StagePtr FirstLockedSongAfter(const UserData& player, const Stage& current);

int CountOpenSongs(const UserData& player);
// Songs with two stars or three.
int CountPassedSongs(const UserData& player);

bool IsTemporarilyOpen(const Stage& stage);
bool IsPlayable(const Stage& stage);

// Keeps the best of each value. True when the stars rose.
bool FoldResult(Stage& stage, int star, int process, int perfect, int score);

// Opens `stage` when the song before it has enough stars and is not merely open for a while.
void OpenByPreviousSong(const UserData& player, const GameConfig& config, Stage& stage);
// The same, where the song before it, the last with a lower index, is known; none when there is none.
void OpenAfter(const StagePtr& previous, const GameConfig& config, Stage& stage);
// An open song that has never been offered, or else the one that `stage` has just earned, which this opens.
StagePtr OfferNextSong(UserData& player, const GameConfig& config, const Stage& stage);

// The song whose missing stars keep `stage` locked.
StagePtr BlockingSong(const UserData& player, const GameConfig& config, const Stage& stage);
// The videos still to be watched to open `stage` early. Nothing when no song before it is open.
std::optional<int> VideosStillNeeded(const UserData& player, const Stage& stage);
// Every fifth song can be borrowed for a video; the rest open by stars.
void AssignUnlockTypes(UserData& player);

// The ids of the open rows, each followed by "|".
std::string OpenSongsText(const UserData& player);
