/*
 * Converts the player's record to its cloud form and folds a cloud record back into it, with the
 * totals copied the same way in both directions and the songs' rows handled one by one.
 */
#include "flow/progress/cloud_record.h"

#include <algorithm>

#include "flow/progress/unlock_rules.h"

namespace {

void CopyTotals(const PlayerOnCloud& from, PlayerOnCloud& to) {
    to.id = from.id;
    to.email = from.email;
    to.name = from.email;
    to.totalCoin = from.totalCoin;
    to.totalPerfect = from.totalPerfect;
}

}  // namespace

PlayerOnCloud ConvertToCloud(const UserData& user) {
    PlayerOnCloud cloud;
    CopyTotals(user, cloud);
    for (const StagePtr& row : user.stages) {
        // Locked songs are left out, so their results do not travel.
        if (row->unlock == 1) cloud.stages.push_back(row->CloneToClound());
    }
    return cloud;
}

UserData& ConvertToClient(UserData& player, const PlayerOnCloud& cloud) {
    CopyTotals(cloud, player);
    for (const StagePtr& remote : cloud.stages) {
        const StagePtr row = FindStage(player, remote->id);
        // A song the player has no row for is skipped, not added.
        if (!row) continue;
        FoldResult(*row, remote->rank, remote->process, remote->perfect, remote->bestScore);
        // An open song is never closed: 1 here and 0 in the cloud stays 1.
        row->unlock = std::max(row->unlock, remote->unlock);
    }
    return player;
}
