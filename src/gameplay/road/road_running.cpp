// The road during a run: the tiles that show, the hints, the stars and the queue of turns.
#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "data/game_state.h"
#include "engine/controls/image.h"
#include "gameplay/level/speed.h"
#include "gameplay/level/stars.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/road/map_regenaration.h"
#include "ui/localization/localization_helper.h"

namespace {

constexpr int openingTiles = 10;
constexpr int hintedJumps = 3;
constexpr int firstLabelledTenth = 2;
constexpr int lastLabelledTenth = 9;
// Past this share of the song beyond its place, a star takes any turn.
constexpr float starPatience = 0.1f;

}  // namespace

Task MapRegenaration::DoUpdateRoad() {
    // The offset is read once for each task, so a change reaches this loop only when the road is
    // built again.
    const int mapOffsetAppear = GameState::GetMapOffsetAppear();
    // The start of the road shows even before a run is readied.
    ShowTilesAroundPlayer(mapOffsetAppear);
    for (;;) {
        co_await EndOfFrame;
        // The window is worked out again only when the player has reached another tile, since
        // ShowTilesAroundPlayer stores the count in preCount.
        if (!isLoading && player->mapCount != preCount) ShowTilesAroundPlayer(mapOffsetAppear);
    }
}

// Only the stretch behind the window is hidden, since the window only ever moves on by a few tiles.
void MapRegenaration::ShowTilesAroundPlayer(int mapOffsetAppear) {
    preCount = player->mapCount;
    mapChildIndex = preCount + 1;
    // With an offset of 10 and the player at count 40, the centre is 41 and the range is 16 to 57.
    // Tiles 27 to 57 are shown, and 16 to 26 are hidden.
    const int first = std::max(mapChildIndex - mapOffsetAppear * 5 / 2, 0);
    const int last = std::min(mapChildIndex + mapOffsetAppear + 6, static_cast<int>(allMaps.size()) - 1);
    for (int i = first; i <= last; ++i) allMaps[i]->Run(i > mapChildIndex - 1.5 * mapOffsetAppear);
}

// Readies the built road for a run from the given tile. Index 0 is a fresh start and also resets
// the marks; a later index keeps the marks and the labels.
void MapRegenaration::Reborn(int fromIndex) {
    playerActionQueue.clear();
    for (const Ref<MapChild>& tile : allMaps) {
        // Everything is hidden first, because the player may jump far back and the window alone
        // would leave the tiles ahead showing.
        tile->Run(false);
        tile->ShowStar(false);
        tile->playerState.isStar = false;
    }
    if (fromIndex <= 0) WriteLabels();
    PlaceStars();
    // At once, since the run may start, and the road be checked, in this very frame.
    ShowTilesAroundPlayer(GameState::GetMapOffsetAppear());
    player->RebuildLight();

    // The queue is filled after PlaceStars, since its entries are copies and would otherwise miss
    // the new star flags.
    for (std::size_t i = std::max(fromIndex, 0); i < allMaps.size(); ++i) {
        if (allMaps[i]->playerState.IsTurn()) playerActionQueue.push_back(allMaps[i]->playerState);
    }
    if (fromIndex != 0) return;
    RecallFlyingObjects();
    for (int mark = 0; mark < allStars; ++mark) ChangeColorCheckpoint(mark, true);
}

void MapRegenaration::RewriteTapHints() {
    const std::string hint = ToUpper(LocalizationHelper::Key("tap"));
    for (const auto& tile : allMaps) {
        // Only texts that equal the old hint change, so the percentage labels stay. The old hint
        // must therefore be kept until the loop is done.
        if (tile) tile->ReplaceText(tapHint, hint);
    }
    tapHint = hint;
}

void MapRegenaration::WriteLabels() {
    tapHint = ToUpper(LocalizationHelper::Key("tap"));
    int jumps = 0;
    int tenth = firstLabelledTenth;
    for (int i = 0; i < std::ssize(allMaps); ++i) {
        MapChild& tile = *allMaps[i];
        const PlayerState& step = tile.playerState;
        if (!step.IsTurn()) continue;
        // Turns among the first ten tiles get the hint, and later jumps get it until three jumps
        // in all have had one.
        if (i < openingTiles || (step.isJump && jumps < hintedJumps)) {
            tile.ShowText(tapHint);
            jumps += step.isJump;
        } else if (tenth <= lastLabelledTenth && step.atTime >= static_cast<float>(tenth) * 0.1f * midiDuration) {
            tile.ShowText(std::to_string(tenth * 10) + "%");
            ++tenth;
        }
    }
}

void MapRegenaration::PlaceStars() {
    realCheckpointProcess.clear();
    const auto& percentages = GameState::Config().pointStar;
    for (std::size_t k = 0; k < percentages.size(); ++k) {
        int index = 0;
        MapChild* tile = GetMapAtProcess(static_cast<float>(percentages[k]) / 100, index);
        // Index 0 is the start tile and here means that no turn was found, so this star is left
        // out.
        if (index == 0) continue;
        tile->ShowTapMarker(false);
        tile->ShowStar(true);
        tile->playerState.isStar = true;

        // The mark goes where the star really lies. A star meant for 30% whose turn comes at 66 of
        // 200 seconds gets a share of 0.33.
        const float share = tile->playerState.atTime / midiDuration;
        realCheckpointProcess.push_back(share * 100);
        if (k >= checkPoints.size()) continue;
        checkPoints[k]->Object().SetAnchors({0.5f, share}, {0.5f, share});
        checkPoints[k]->Object().SetAnchoredPosition({0, 0});
    }

    // If a star is missing or there is one too many, the measured places are dropped for fixed
    // ones. The final 100 stands for the star at the end.
    if (realCheckpointProcess.size() != allStars - 1) realCheckpointProcess = {30, 60};
    realCheckpointProcess.push_back(100);
    if (GetEnd()) GetEnd()->ShowStar(true);
}

// Finds the turn for a star at a share of the song. Index 0 means that none was found, and the
// pointer is then the start tile, or null on an empty road.
MapChild* MapRegenaration::GetMapAtProcess(float process, int& index) const {
    index = 0;
    if (allMaps.empty()) return nullptr;
    if (process >= 1 || process == 0) return allMaps.front().Get();

    const float runUpSeconds = SecondsToRun(static_cast<float>(scaleCanBeReborn), player->speed);
    const auto count = static_cast<int>(allMaps.size());
    for (int i = 0; i < count; ++i) {
        const PlayerState& step = allMaps[i]->playerState;
        if (step.atTime < midiDuration * process || !step.IsTurn() || step.isJump) continue;
        // The next tile's time tells how long the player has after this turn. The last two tiles
        // are taken without this check.
        const bool hasRunUp = i >= count - 2 || allMaps[i + 1]->playerState.atTime - step.atTime >= runUpSeconds;
        // For a star at 30% of 200 seconds, turns from 60 seconds on need the run-up. From 80
        // seconds on it is waived, but a jump is still passed over.
        if (!hasRunUp && step.atTime < (process + starPatience) * midiDuration) continue;
        index = i;
        break;
    }
    return allMaps[index].Get();
}

// Stars count from 1. For 0, or for a star that the road doesn't have, the result is null and the
// index 0.
MapChild* MapRegenaration::GetMapAtStar(int star, int& index) const {
    int found = 0;
    for (index = 0; star > 0 && index < std::ssize(allMaps); ++index) {
        if (allMaps[index]->playerState.isStar && ++found == star) return allMaps[index].Get();
    }
    index = 0;
    return nullptr;
}

// The places are rounded down, so a star at 66.9 counts from 66 on. With places 33.4, 66.9 and
// 100, a process of 66 gives two stars.
int MapRegenaration::GetStarByProcess(float process) {
    const std::vector<float>& percentages = Ref(instance())->realCheckpointProcess;
    auto stars = static_cast<int>(percentages.size());
    while (stars > 0 && std::floor(percentages[stars - 1]) > process) --stars;
    return stars;
}

// Each call uses up one turn, and an empty queue gives no value.
std::optional<PlayerState> MapRegenaration::GetNextAction() {
    std::deque<PlayerState>& queue = Ref(instance())->playerActionQueue;
    if (queue.empty()) return std::nullopt;
    const PlayerState next = queue.front();
    queue.pop_front();
    return next;
}

MapChild* MapRegenaration::GetEnd() const {
    return allMaps.empty() ? nullptr : allMaps.back().Get();
}

void MapRegenaration::ChangeColorCheckpoint(int index, bool isReset) {
    if (checkPoints.empty()) return;
    // An index past the last mark colours the last one, and a negative index the first.
    const int mark = std::clamp(index, 0, static_cast<int>(checkPoints.size()) - 1);
    checkPoints[mark]->color = isReset ? defaultCheckpointColor : doneCheckpointColor;
}
