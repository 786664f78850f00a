/*
 * Edits the player's tracks and stage rows in place, treating a track without an id as no song,
 * and keeps each song's `index` equal to its position after a placement.
 */
#include "flow/editor/catalogue_edits.h"

#include <algorithm>

#include "base/files.h"
#include "base/text.h"

namespace {

bool IsSong(const TrackPtr& track) {
    return !track->id.empty();
}

}  // namespace

int CountSongs(const UserData& player) {
    return static_cast<int>(std::ranges::count_if(player.tracks, IsSong));
}

bool IsUsableId(const std::string& id) {
    // Leaves room in a file name for a number, an extension and the suffix of a draft.
    constexpr std::size_t longestId = 200;
    return IsSafeFileName(id) && !Contains(id, "|") && id.size() <= longestId;
}

bool IsIdTaken(const UserData& player, const std::string& id) {
    return std::ranges::any_of(player.tracks, [&](const TrackPtr& track) { return EqualsIgnoreCase(track->id, id); });
}

void PlaceSong(UserData& player, const TrackPtr& song) {
    std::erase_if(player.tracks, [&](const TrackPtr& track) { return track == song || !IsSong(track); });
    // Counted after the song itself has been taken out, so the end is a valid place: among three
    // others, index 9 becomes 3 and a negative one 0.
    const int position = std::clamp(song->index, 0, CountSongs(player));
    player.tracks.insert(player.tracks.begin() + position, song);

    int index = 0;
    for (const TrackPtr& track : player.tracks) track->index = index++;
}

void RemoveSong(UserData& player, const TrackPtr& song) {
    // Rows are matched by id, tracks by pointer.
    std::erase_if(player.stages, [&](const StagePtr& row) { return row->id == song->id; });
    std::erase(player.tracks, song);
}
