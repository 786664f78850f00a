/*
 * Decides which songs are open, which one opens next and what stands in the way. A song is open
 * for good when unlock is 1, or for a while until the tick count in unlockTemp. The searches walk
 * the player's rows in stored order, so "the song before" is the nearest one only while the rows
 * are sorted by index, which AssignUnlockTypes sees to. Rows are shared pointers, so opening a
 * found row changes the player's record itself, and none of them may be null.
 */
#include "flow/progress/unlock_rules.h"

#include <algorithm>

#include "base/console.h"
#include "base/counting.h"

namespace {

template <class Condition>
StagePtr First(const UserData& player, Condition holds) {
    const auto found = std::ranges::find_if(player.stages, [&](const StagePtr& row) { return holds(*row); });
    return found == player.stages.end() ? nullptr : *found;
}

// Searches from the back, so in sorted rows a condition of a lower index gives the closest earlier
// row.
template <class Condition>
StagePtr Last(const UserData& player, Condition holds) {
    const auto found =
        std::find_if(player.stages.rbegin(), player.stages.rend(), [&](const StagePtr& row) { return holds(*row); });
    return found == player.stages.rend() ? nullptr : *found;
}

// A song open only for a while does not count here.
bool IsOpenSong(const Stage& row) {
    return !row.id.empty() && row.unlock == 1;
}

// The deadline goes too; otherwise a song now open for good would still pass for a temporary one
// and could be refused as the step to the next.
void Open(Stage& stage) {
    stage.unlockTemp = 0;
    stage.unlock = 1;
}

StagePtr SongEarnedBy(const UserData& player, const GameConfig& config, const Stage& stage) {
    const bool borrowedStarsCount = config.starTempCanUnlockNext != 0;
    Console::Log(borrowedStarsCount ? "CheckTrackNextUnlock default" : "CheckTrackNextUnlock starTempCanUnlockNext");
    if (stage.rank < config.starToUnlockNewStage || (!borrowedStarsCount && IsTemporarilyOpen(stage))) return nullptr;
    // Only the very next index will do: after song 7 this looks for 8, and a gap there earns
    // nothing. The 64-bit sum keeps the largest index from overflowing.
    return First(player, [&](const Stage& row) {
        return !row.id.empty() && std::int64_t{row.index} == stage.index + std::int64_t{1} && row.unlock != 1;
    });
}

}  // namespace

StagePtr FindStage(const UserData& player, const std::string& id) {
    return First(player, [&](const Stage& row) { return row.id == id; });
}

TrackPtr FindTrack(const UserData& player, const std::string& id) {
    const auto found = std::ranges::find(player.tracks, id, &Track::id);
    return found == player.tracks.end() ? nullptr : *found;
}

StagePtr FirstOpenSong(const UserData& player) {
    return First(player, IsOpenSong);
}

StagePtr LastOpenSong(const UserData& player) {
    return Last(player, IsOpenSong);
}

StagePtr FirstLockedStage(const UserData& player) {
    return First(player, [](const Stage& row) { return row.unlock == 0; });
}

// The first in stored order, hence the nearest when the rows are sorted.
StagePtr FirstLockedSongAfter(const UserData& player, const Stage& current) {
    return First(player,
                 [&](const Stage& row) { return !row.id.empty() && row.unlock == 0 && row.index > current.index; });
}

int CountOpenSongs(const UserData& player) {
    return static_cast<int>(std::ranges::count_if(player.stages, [](const StagePtr& row) { return IsOpenSong(*row); }));
}

int CountPassedSongs(const UserData& player) {
    return static_cast<int>(std::ranges::count_if(player.stages, [](const StagePtr& row) { return row->rank > 1; }));
}

// Reads the clock on each call, so the answer can change between two calls. The deadline's own
// tick still counts as open.
bool IsTemporarilyOpen(const Stage& stage) {
    return stage.unlockTemp >= DateTime::Now().Ticks();
}

bool IsPlayable(const Stage& stage) {
    return stage.unlock == 1 || IsTemporarilyOpen(stage);
}

bool FoldResult(Stage& stage, int star, int process, int perfect, int score) {
    // Compared before rank is raised, or it could never be true. With rank 2, a result of 3 gives
    // true; a second 3 gives false.
    const bool starsRose = star > stage.rank;
    stage.rank = std::max(stage.rank, star);
    // Each best is kept on its own, so the values may come from different runs.
    stage.perfect = std::max(stage.perfect, perfect);
    stage.bestScore = std::max(stage.bestScore, score);
    stage.process = std::max(stage.process, process);
    return starsRose;
}

void OpenByPreviousSong(const UserData& player, const GameConfig& config, Stage& stage) {
    // The first song has no predecessor, so this never opens it.
    const StagePtr previous =
        Last(player, [&](const Stage& row) { return !row.id.empty() && row.index < stage.index; });
    OpenAfter(previous, config, stage);
}

void OpenAfter(const StagePtr& previous, const GameConfig& config, Stage& stage) {
    if (!previous || stage.unlock == 1 || IsTemporarilyOpen(*previous)) return;
    if (previous->rank >= config.starToUnlockNewStage) Open(stage);
}

StagePtr OfferNextSong(UserData& player, const GameConfig& config, const Stage& stage) {
    // An open song not yet played goes first, whatever `stage` has earned.
    StagePtr candidate = First(player, [](const Stage& row) { return IsOpenSong(row) && row.totalPlay == 0; });
    if (!candidate) candidate = SongEarnedBy(player, config, stage);
    if (!candidate) return nullptr;
    Open(*candidate);
    // Counted as played, so that it is offered only once.
    CountUp(candidate->totalPlay);
    return candidate;
}

// With 2 stars required and stage 7 asked about, song 5 at 0 stars is the answer before song 4 at
// 1 star. If song 5 is a video song and open for a while, the search starts again without any
// video songs and gives song 4.
StagePtr BlockingSong(const UserData& player, const GameConfig& config, const Stage& stage) {
    if (stage.id.empty()) return nullptr;
    const auto blocks = [&](const Stage& row) {
        return row.rank < config.starToUnlockNewStage && row.index < stage.index;
    };
    StagePtr blocking = Last(player, blocks);
    if (!blocking || blocking->unlockType != UnlockType::Video || !IsTemporarilyOpen(*blocking)) return blocking;
    return Last(player, [&](const Stage& row) { return blocks(row) && row.unlockType != UnlockType::Video; });
}

std::optional<int> VideosStillNeeded(const UserData& player, const Stage& stage) {
    constexpr int fewest = 2;
    constexpr int most = 5;
    const StagePtr open = Last(player, [&](const Stage& row) { return row.unlock == 1 && row.index < stage.index; });
    if (!open || stage.id.empty()) return std::nullopt;
    const std::int64_t distance = std::int64_t{stage.index} - open->index;
    // One video more than the distance to the last open song, from 2 to 5, less those already
    // paid. Stage 9 after open song 6 asks for 4, and with 1 paid 3 remain. The result can be zero
    // or negative, as when 5 are paid and only 2 are asked.
    return static_cast<int>(std::clamp<std::int64_t>(distance + 1, fewest, most)) -
           std::clamp(stage.unlockPay, 0, most);
}

void AssignUnlockTypes(UserData& player) {
    constexpr int videoSongPeriod = 5;
    std::ranges::stable_sort(player.stages, {}, &Stage::index);
    for (const StagePtr& row : player.stages) {
        // Songs 5, 10, 15 and so on; index 0 is ruled out by hand because 0 % 5 is also 0.
        const bool isVideoSong = row->index > 0 && row->index % videoSongPeriod == 0;
        if (!row->id.empty()) row->unlockType = isVideoSong ? UnlockType::Video : UnlockType::Star;
    }
}

std::string OpenSongsText(const UserData& player) {
    std::string text;
    for (const StagePtr& row : player.stages) {
        if (row->unlock == 1) text += row->id + "|";
    }
    return text;
}
