// The part of the player record that a store's game services would keep. No such service is connected.
#pragma once

#include "data/records/user_data.h"

PlayerOnCloud ConvertToCloud(const UserData& user);
// Merges into `player`, keeping the better of each result.
UserData& ConvertToClient(UserData& player, const PlayerOnCloud& cloud);

inline void GPGSave() {}
inline void GPGCheck() {}
inline void GPGLoad() {}
inline void GPGAchievement() {}
inline void GPGAchievementsShow() {}
inline void GPGLeaderBoardPerfectShow() {}
