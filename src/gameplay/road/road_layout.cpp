// Where the road's pieces go: each turn lies where the avatar, at the song's speed, will be on its note.
#include <algorithm>

#include "engine/random.h"
#include "gameplay/level/midi_to_game.h"
#include "gameplay/level/speed.h"
#include "gameplay/object_pool.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/road/map_edges.h"
#include "gameplay/road/map_regenaration.h"
#include "gameplay/road/trash_child.h"
#include "gameplay/transform_extensions.h"
#include "ui/root/ui_manager.h"

using MidiToGame::jumpDistance;

namespace {

// A turn tile is one unit long, and so are the two caps of a narrow stretch together.
constexpr float halfTile = 0.5f;
constexpr float narrowScale = 0.5f;

// The opening of a road stays wide and uncluttered.
constexpr int lastBareTurn = 4;
constexpr int lastPlainStraight = 7;

// Half the straight's length, in whole units. The best graphics draw no decoration larger than a few units, and a
// length beyond an int's reach would have no int.
int DecorationSize(float length) {
    constexpr float longestDecoratedUnits = 64;
    // A length of 9.7 becomes 9 and then 4. Below 2 units the result is 0, which SpawnTrash turns
    // away.
    return static_cast<int>(std::min(length, longestDecoratedUnits)) / 2;
}

}  // namespace

void MapRegenaration::GenarateMapAtIndex(int i, float speed) {
    const std::vector<PlayerState>& steps = mapCodes.at(0);
    if (i == 0) {
        currPosGen = {};
        // The start tile takes index 0, so the tile of step i lands at index i + 1.
        allMaps.insert(allMaps.begin(), SpawnTile(currPosGen, {.mapType = MapType::START}, MapType::NORMAL));
    }

    // Only turns update lastCode, so a straight and the turn after it are both measured from the
    // same corner. A straight's time must therefore be the moment it ends. At 6 units a second, a
    // step 0.5 seconds after the corner lies 3 units from it.
    const float distance = UnitsPerSecond(speed) * (steps.at(i).atTime - lastCode.atTime);
    steps[i].IsTurn() ? PlaceTurn(i, distance) : PlaceStraight(i, distance);
    if (i + 1 == std::ssize(steps)) PlaceEnd();
}

MapChild& MapRegenaration::SpawnTile(Vec3 position, const PlayerState& step, MapType preType) {
    auto& tile = ObjectPool::Spawn<MapChild>(Skin().childPrefab, &Object());
    // The tile is switched off before it is placed, and ShowTilesAroundPlayer switches it on when
    // the player comes near.
    tile.Run(false);
    tile.Object().SetPosition(position);
    tile.SetType(step, preType);
    return tile;
}

void MapRegenaration::PlaceTurn(int i, float distance) {
    const std::vector<PlayerState>& steps = mapCodes.front();
    // Only turns move currPosGen. For the straights between them it stays at the centre of the
    // last corner.
    currPosGen += lastCode.GetVelocity() * distance;
    MapChild& tile = SpawnTile(currPosGen, steps[i], lastCode.mapType);
    tile.playerState.point = currPosGen;
    // The size before the tile is added is the tile's own index in allMaps.
    tile.playerState.index = static_cast<int>(allMaps.size());
    if (lastBareTurn < i && i < std::ssize(steps) - 2 && !steps[i].isJump) SpawnTrash(tile, 1, false);

    lastCode = steps[i];
    lastMap = tile;
    allMaps.emplace_back(tile);
    // The queue holds a copy, so a later change to the turn must be made both here and on the
    // tile.
    playerActionQueue.push_back(tile.playerState);
}

void MapRegenaration::PlaceStraight(int i, float distance) {
    std::vector<PlayerState>& steps = mapCodes.front();
    const auto count = std::ssize(steps);
    PlayerState& step = steps[i];
    // The stretch after a jump is always wide. The change is made in mapCodes itself, so the check
    // for a narrow piece below sees it.
    if (lastCode.isJump) step.isSmall = false;

    const float gap = lastCode.isJump ? jumpDistance : 0;
    const bool leadsToJump = i + 1 < count && steps[i + 1].isJump;
    const Vec3 start = currPosGen + lastCode.GetVelocity() * (halfTile + gap);
    // With 5 units between corners, half a tile goes at each end and 4 remain. If a jump follows,
    // the straight runs on to that corner's centre and is 4.5 long. After a jump, the gap is taken
    // off as well.
    float length = distance - gap - 2 * halfTile + (leadsToJump ? halfTile : 0);

    MapChild& tile = SpawnTile(start, {.atTime = step.atTime, .isSmall = step.isSmall}, lastCode.mapType);
    // Narrow pieces start at step 8 and stay clear of the last three steps. The length must leave
    // room for both caps, or the scale would fall below zero.
    if (lastPlainStraight < i && i < count - 3 && step.isSmall && length >= 2 * halfTile) {
        FrameNarrowPiece(tile, start, length);
        // The caps no longer count, so the decoration is sized by the narrow part alone.
        length -= 2 * halfTile;
    } else {
        if (lastCode.isJump) EdgeGap(tile);
        tile.SetScale(1, length);
    }
    if (lastPlainStraight < i && i < count - 2 && length >= 1) SpawnTrash(tile, DecorationSize(length), false);

    // Its frame or edge is to be hidden with it.
    tile.Run(false);
    allMaps.emplace_back(tile);
}

void MapRegenaration::FrameNarrowPiece(MapChild& tile, Vec3 start, float length) {
    // The turn before a narrow piece is marked on its tile and on its copy at the back of the
    // queue. Both belong to the same turn, since PlaceTurn sets them together.
    if (lastMap) lastMap->playerState.isSmall = playerActionQueue.back().isSmall = true;
    tile.Object().SetPosition(start + lastCode.GetVelocity() * halfTile);
    // For a length of 4, the tile starts half a unit further on and is 3 long, while the frame
    // covers all 4 units.
    tile.SetScale(narrowScale, length - 2 * halfTile);

    auto& frame = ObjectPool::Spawn<MapCorner>(Skin().cornerPrefab, &Object(), start, tile.Object().Rotation());
    frame.SetSize(length);
    tile.corner = frame.Object();
}

void MapRegenaration::EdgeGap(MapChild& tile) {
    // The border begins at the jump's corner, not at the tile, which starts only beyond the gap.
    auto& edge = ObjectPool::Spawn<MapJumpBorder>(Skin().jumpPrefab, &Object(), currPosGen, tile.Object().Rotation());
    edge.SetSize(jumpDistance);
    tile.jumpEnd = edge.Object();
}

// The end tile takes the place of the closing turn.
void MapRegenaration::PlaceEnd() {
    MapChild& closing = *allMaps.back();
    // The end tile goes into the slot freed here, so the index that the closing turn left in the
    // queue still fits. The start tile remains even on a road of one step, so back() below has a
    // tile to take its rotation from.
    allMaps.pop_back();
    const Vec3 point = closing.Object().Position();
    MapChild& end = SpawnTile(point, {.mapType = MapType::END, .atTime = closing.playerState.atTime}, MapType::NORMAL);
    end.Object().SetRotation(allMaps.back()->Object().Rotation());
    end.playerState.point = point;
    allMaps.emplace_back(end);
    // The closing tile goes back to the pool last, after its position and time have been read.
    ObjectPool::Recycle(closing);
}

void MapRegenaration::SpawnTrash(MapChild& map, int size, bool isActive) {
    const std::vector<Template>& kinds = Skin().trashObjPrefabs;
    if (size == 0 || kinds.empty()) return;
    const int quality = UIManager::graphicQualityInt();
    const Vec2 place = map.Object().Position();
    // Better graphics allow closer decorations: quality 3 gives 6 - 1.2 = 4.8 units. Only the
    // height on the road is compared.
    const float spacing = 6 - 0.4f * static_cast<float>(quality);
    if (!allTrashes.empty() && place.y - allTrashes.back()->Object().Position().y < spacing) return;

    const float flip = trashCount % 2 == 1 ? -1.0f : 1.0f;
    const float rotation = map.GetRotateByType();
    const int kind = Random::Int(0, static_cast<int>(kinds.size()));
    auto& trash = ObjectPool::Spawn<TrashChild>(kinds[kind], &Object(), Vec3(place, player->dynLightPoint.z), rotation);
    // SetSize comes before the calls below, because it fills the list of slots that they work on
    // and also shows those slots.
    trash.SetSize(std::min(size, quality), true);
    // This cancels the group's rotation, so the decorations stand upright. A mirrored group turns
    // the other way, hence the sign of flip.
    trash.SetChildRotate(-flip * rotation);
    trash.SetFlip(flip, 1);
    // The shift is a quarter of the length beyond one unit: a scale of 5 gives 1, and a turn tile
    // of scale 1 gives 0.
    trash.SetChildPositionOffset(0, (TransformExtensions::GetScaleY(map.Object()) - 1) * 0.25f, 0);
    trash.SetActive(isActive);

    // Only the second kind counts, so the side changes after each decoration of that kind and
    // stays the same after the others.
    if (kind == 1) ++trashCount;
    map.trash = trash;
    allTrashes.emplace_back(trash);
}
