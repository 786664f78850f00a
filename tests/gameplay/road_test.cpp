/*
 * Lays roads from plain lists of note times and checks their ground, looks, labels, stars and
 * leftovers. A PlayRig builds the road, and the helpers read it back through the static
 * PlayRig::Road(), so a song has to be open before they are called. Some tests only inspect the
 * tiles, switching them in and out of view with Run and Reborn, while others let a SimulatedPlayer
 * play through them. Tiles come from the object pool and are used again, so many checks compare a
 * tile or a whole road with its earlier state.
 */
#include <functional>
#include <limits>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/text.h"
#include "data/game_state.h"
#include "engine/controls/image.h"
#include "engine/physics/collider.h"
#include "engine/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_graph.h"
#include "engine/text/text_mesh.h"
#include "gameplay/object_pool.h"
#include "gameplay/road/map_sprites.h"
#include "scenes/play/road_geometry.h"
#include "support/game/play_rig.h"
#include "ui/localization/localization_helper.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Late enough in the catalogue for every kind of piece.
constexpr int hardTrack = 45;

// Note times in seconds from 2 on: Every(0.6f, 3) gives 2, 2.6 and 3.2. Each time is computed from
// its index, so rounding errors do not add up over a long list.
std::vector<float> Every(float gap, int count) {
    std::vector<float> times;
    for (int i = 0; i < count; ++i) times.push_back(2 + static_cast<float>(i) * gap);
    return times;
}

bool IsRoad(Vec2 point) {
    return Physics::OverlapPoint(point, PlayerController::roadLayer) != nullptr;
}

// Counts the drawables that are running in the whole tree, the object itself included.
int CountDrawn(const SceneObject& object) {
    int count = object.Get<Drawable>() && object.Get<Drawable>()->IsRunning();
    for (const SceneObject& child : object.Children()) count += CountDrawn(child);
    return count;
}

// Counts descendants only, whether active or not, so an object without children gives 0.
int CountBelow(const SceneObject& object) {
    int count = 0;
    for (const SceneObject& child : object.Children()) count += 1 + CountBelow(child);
    return count;
}

// The label texts in road order. A tile may have a label that is switched off, so only active ones
// count.
std::vector<std::string> Labels() {
    std::vector<std::string> labels;
    for (const Ref<MapChild>& tile : PlayRig::Road().allMaps) {
        const auto* label = tile->Object().GetInChildren<TextMesh>();
        if (label && label->Object().IsActive()) labels.push_back(label->text);
    }
    return labels;
}

// The tiles that show a label, with its text.
std::vector<std::pair<int, std::string>> LabelledTiles() {
    std::vector<std::pair<int, std::string>> labelled;
    const auto& tiles = PlayRig::Road().allMaps;
    for (int i = 0; i < std::ssize(tiles); ++i) {
        const auto* label = tiles[i]->Object().GetInChildren<TextMesh>();
        if (label && label->Object().IsActive()) labelled.emplace_back(i, label->text);
    }
    return labelled;
}

// A tile counts as starred only if its "Star" child is active and has a sprite to show.
std::vector<int> StarredTiles() {
    std::vector<int> starred;
    const auto& tiles = PlayRig::Road().allMaps;
    for (int i = 0; i < std::ssize(tiles); ++i) {
        const auto* star = tiles[i]->Object().Find("Star");
        if (star && star->IsActive() && star->Get<SpriteRenderer>()) starred.push_back(i);
    }
    return starred;
}

// Each part of a tile with its place, its sprite and its ground.
std::string Look(const SceneObject& object) {
    // The text covers the whole tree, with each child in brackets inside its parent's text. Two
    // tiles with equal text therefore agree in names, activity, transforms, sprites and ground
    // tags, and a failed comparison prints where they differ.
    const auto vector = [](Vec3 v) { return fmt::format("({} {} {})", v.x, v.y, v.z); };
    std::string look = fmt::format("{} {} {} {} {}", object.name, object.IsActive(), vector(object.LocalPosition()),
                                   vector(object.LocalScale()), object.LocalRotation());
    if (const auto* sprite = object.Get<SpriteRenderer>()) {
        const Rect area = sprite->Area();
        look += fmt::format(" sprite {} {} {} {}", sprite->sprite.Name(), area.size.x, area.size.y, area.min.y);
    }
    for (const auto& component : object.Components()) {
        if (const auto* ground = dynamic_cast<const Collider*>(component.get())) look += " ground " + ground->tag;
    }
    for (const SceneObject& child : object.Children()) look += " [" + Look(child) + "]";
    return look;
}

TEST(Road, CarriesTheAvatarOverItsWholeWidthAndNowhereElse) {
    PlayRig rig;
    rig.OpenNotes(Every(0.6f, 100), hardTrack);
    const auto& tiles = rig.Road().allMaps;
    // A hidden tile holds no pieces and so no ground to probe, which is why the whole road is
    // brought into view first.
    for (const Ref<MapChild>& tile : tiles) tile->Run(true);

    int narrows = 0;
    // Turns sit on the even tiles, with one connecting tile after each. The loop goes from turn to
    // turn, i to i + 2, and reads the width from the tile between them.
    for (std::size_t i = 2; i + 2 < tiles.size(); i += 2) {
        const PlayerState& turn = tiles[i]->playerState;
        const float length = glm::distance(turn.point, tiles[i + 2]->playerState.point);
        // The road is as long as the way covered between two notes at 7.5 units a second: 0.6 s
        // gives 4.5 units.
        EXPECT_NEAR(length, 7.5f * (tiles[i + 2]->playerState.atTime - turn.atTime), 0.001f);
        const bool isNarrow = tiles[i + 1]->actualType == MapType::SMALL;
        narrows += isNarrow;

        const Vec2 heading = turn.GetVelocity();
        // The heading turned by a right angle: (0, 1) gives (1, 0).
        const Vec2 side{heading.y, -heading.x};
        // Probes the two points at the same distance on either side of the middle line and returns
        // how many lie on road. With across at 0 both are the same point, so the result is 0 or 2.
        const auto holds = [&](float along, float across) {
            const Vec2 middle = Vec2(turn.point) + heading * along;
            return IsRoad(middle + side * across) + IsRoad(middle - side * across);
        };
        const float half = (isNarrow ? RoadGeometry::narrowWidth : RoadGeometry::width) / 2;
        for (float along = 0; along < length; along += 0.037f) {
            // After a jump the ground may be missing between 0.5 and 2.35 units along. Nothing is
            // asserted within that stretch here; the probe at 1.4 below shows that the gap is
            // really there.
            const bool isGap = turn.isJump && along > 0.5f && along < 2.35f;
            ASSERT_TRUE(isGap || holds(along, half) == 2) << "tile " << i << ", " << along << " along";
        }
        // A tenth of a unit beyond the edge there must be no road on either side, so a road that
        // is too wide fails as well as one that is too narrow.
        EXPECT_EQ(holds(2, half + 0.1f), 0) << "tile " << i;
        EXPECT_EQ(holds(1.4f, 0), turn.isJump ? 0 : 2) << "tile " << i;
    }
    // Without enough narrow stretches the width checks above would cover the normal width only.
    EXPECT_GT(narrows, 5);
}

TEST(Road, ShowsATileAsItWasWhenItComesBackIntoView) {
    PlayRig rig;
    rig.OpenNotes(Every(0.6f, 100), hardTrack);
    // Brings each tile into view and writes down its look, so the second call also rebuilds the
    // tiles that have been hidden since the first.
    const auto looks = [&rig] {
        std::vector<std::string> all;
        for (const Ref<MapChild>& tile : rig.Road().allMaps) {
            tile->Run(true);
            all.push_back(Look(tile->Object()));
        }
        return all;
    };
    const std::vector<std::string> first = looks();
    // All but the start of the road is out of view again.
    rig.Road().Reborn(0);
    const std::vector<std::string> again = looks();
    ASSERT_EQ(again.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(again[i], first[i]) << "tile " << i;
}

// A tile set up again, whatever it showed and held before, looks as a fresh tile set up once does, and holds as
// little once it is hidden.
TEST(Road, SetsUpATileForAnotherStepAsIfItWereFresh) {
    using enum MapType;
    PlayRig rig;
    rig.OpenNotes(Every(0.6f, 30), hardTrack);
    struct Step {
        PlayerState code;
        MapType from = UP;
    };
    // The tile is set up as before, changed by dress and set up as after. Its twin goes straight
    // to after, and any difference between them is something the second SetType failed to undo.
    struct Case {
        Step before;
        std::function<void(MapChild&)> dress;
        Step after;
    };
    const Step start{{.mapType = START}};
    const Step end{{.mapType = END}};
    const Step upleft{{.mapType = LEFTUP}};
    const Step leftup{{.mapType = UP}, LEFTUP};
    const Step rightup{{.mapType = UP}, RIGHTUP};
    const Step diagonalJump{{.mapType = NORMAL, .isJump = true}, LEFTUP};
    const auto shown = [](MapChild& tile) { tile.Run(true); };
    const auto labelled = [](MapChild& tile) { tile.ShowText("TAP"); };
    const auto starred = [](MapChild& tile) { tile.ShowStar(true); };
    // Scales the tile before it is shown, so the pieces are built at a size that the next set-up
    // has to take back.
    const auto narrow = [](MapChild& tile) {
        tile.SetScale(0.5f, 3);
        tile.Run(true);
    };
    const Case cases[] = {
        {start, {}, upleft},      {rightup, labelled, diagonalJump}, {{{.mapType = NORMAL}}, narrow, end},
        {upleft, starred, start}, {diagonalJump, shown, leftup},
    };
    for (const Case& test : cases) {
        const Template& prefab = rig.Road().currentMap->childPrefab;
        auto& reused = ObjectPool::Spawn<MapChild>(prefab);
        auto& fresh = ObjectPool::Spawn<MapChild>(prefab);
        reused.SetType(test.before.code, test.before.from);
        // The first case has an empty function here, and calling an empty std::function throws.
        if (test.dress) test.dress(reused);
        // The same trees around a start or an end, in the same places.
        fresh.partDraws = reused.partDraws;
        for (MapChild* tile : {&reused, &fresh}) {
            // Seeded again for each tile, so that both draw the same random numbers. With one seed
            // for the pair the second tile could pick other sprites and differ for no fault of its
            // set-up.
            Random::Seed(rig.host.seed);
            tile->SetType(test.after.code, test.after.from);
            tile->Run(true);
        }
        // Taken while the tiles are in view, since hiding them removes the pieces that it
        // describes.
        const std::string look = Look(fresh.Object());
        EXPECT_EQ(Look(reused.Object()), look);
        for (MapChild* tile : {&reused, &fresh}) tile->Run(false);
        EXPECT_EQ(CountBelow(reused.Object()), CountBelow(fresh.Object())) << look;
        ObjectPool::Recycle(reused);
        ObjectPool::Recycle(fresh);
    }
}

// Whichever way a tile comes into view, it wears its skin: the sprite of its kind, and a tap marker on a turn.
TEST(Road, DressesEveryTileInViewInItsSkinsSprites) {
    PlayRig rig;
    rig.OpenNotes(Every(0.6f, 100), hardTrack);
    const MapSprites& skin = MapSprites::Current();
    // A set that the skin leaves empty gives the absent sprite.
    const auto anyOf = [](std::vector<Sprite> set) { return set.empty() ? std::vector<Sprite>(1) : set; };
    // The sprites a tile of this kind may wear. Normal and small tiles may wear any sprite of
    // their set, each corner kind has its own index from 0 to 3, and kinds not listed, such as
    // START and END, wear the start sprite.
    const auto expected = [&](MapType kind) -> std::vector<Sprite> {
        using enum MapType;
        switch (kind) {
            case NORMAL: return anyOf(skin.normalSprites);
            case SMALL: return anyOf(skin.smallSprites);
            case JUMP: return {skin.jumpStartSprites};
            case LEFT: return {MapSprites::AtMost(skin.connerSprites, 0)};
            case LEFTUP: return {MapSprites::AtMost(skin.connerSprites, 1)};
            case RIGHT: return {MapSprites::AtMost(skin.connerSprites, 2)};
            case RIGHTUP: return {MapSprites::AtMost(skin.connerSprites, 3)};
            default: return {skin.startSprites};
        }
    };
    std::set<MapType> kinds;
    // The first pass sees the tiles as they were laid, the second after Reborn has hidden most of
    // them and they are shown again.
    for (const bool isBackInView : {false, true}) {
        if (isBackInView) rig.Road().Reborn(0);
        for (const Ref<MapChild>& tile : rig.Road().allMaps) {
            tile->Run(true);
            SCOPED_TRACE(Look(tile->Object()));
            kinds.insert(tile->actualType);
            const SceneObject* marker = tile->Object().Find("Tap marker");
            // A turn that carries a star shows the star in place of the tap marker.
            const bool showsMarker = tile->playerState.IsTurn() && !tile->playerState.isStar;
            // A marker that does not exist counts the same as one that is hidden.
            ASSERT_EQ(marker && marker->IsActive(), showsMarker);
            if (showsMarker) {
                EXPECT_EQ(Ref(marker->Get<SpriteRenderer>())->sprite, skin.actionSprites);
            }

            // Collects the sprites of the tile's active parts, leaving out the marker and the
            // star. Exactly one may remain: two would mean that the part of an earlier kind is
            // still showing.
            std::vector<Sprite> worn;
            for (const SceneObject& part : tile->Object().Children()) {
                if (!part.IsActive() || &part == marker || part.name == "Star") continue;
                for (const SceneObject& piece : part.Children()) {
                    if (piece.name == "Sprite") worn.push_back(Ref(piece.Get<SpriteRenderer>())->sprite);
                }
            }
            ASSERT_EQ(worn.size(), 1U);
            EXPECT_THAT(expected(tile->actualType), testing::Contains(worn[0]));
        }
    }
    // Makes sure that the road held at least seven kinds of tile, since a road of plain tiles
    // would pass the checks above without testing much.
    EXPECT_GE(kinds.size(), 7U);
}

TEST(Road, ShowsAndHoldsNoMoreOfALongSongThanOfAShortOne) {
    // Plays a song of that many notes to its middle and returns the drawables running and the
    // pieces held there. The rig ends with the call, so the two songs are measured apart.
    const auto heldMidway = [](int notes) {
        PlayRig rig;
        rig.OpenNotes(Every(0.6f, notes), hardTrack);
        SimulatedPlayer player(rig.host);
        player.StartRun();
        player.PlayUntil(50);
        const int ahead = rig.Player().mapCount;
        const auto shows = [&](int offset) { return rig.Road().allMaps[ahead + offset]->Object().IsActive(); };
        // The tiles in view run from 21 behind the avatar's count to 22 ahead of it, 44 in all.
        // The tile just outside each end is checked too, so a wider window fails like a narrower
        // one.
        EXPECT_TRUE(!shows(-22) && shows(-21) && shows(22) && !shows(23));
        // A hidden tile holds none of its pieces, drawn or not.
        int pieces = 0;
        for (const Ref<MapChild>& tile : rig.Road().allMaps) pieces += CountBelow(tile->Object());
        return std::pair{CountDrawn(rig.Road().Object()), pieces};
    };
    const auto [longDrawn, longPieces] = heldMidway(600);
    const auto [shortDrawn, shortPieces] = heldMidway(60);
    // Ten times the notes may cost less than a quarter more: if the short song draws 100, the long
    // one must stay below 125.
    EXPECT_LT(longDrawn, shortDrawn * 5 / 4);
    EXPECT_LT(longPieces, shortPieces * 5 / 4);
}

TEST(Road, HintsAtTheFirstTurnsAndJumpsAndMarksTheProgress) {
    PlayRig rig;
    rig.OpenNotes(Every(0.6f, 100));
    std::vector<std::string> labels = Labels();
    // std::erase returns how many hints it removed, 4 + 3 for turns and jumps, and leaves only the
    // progress marks for the next check.
    EXPECT_EQ(std::erase(labels, "TAP"), 4 + 3);
    EXPECT_THAT(labels, ElementsAre("20%", "30%", "40%", "50%", "60%", "70%", "80%", "90%"));
}

TEST(Road, HintsInEachLanguageThatIsChosen) {
    PlayRig rig;
    rig.OpenNotes(Every(0.6f, 100));
    for (const char* code : {"de-DE", "ja-JP", "en-UK"}) {
        // The road is already laid when the language changes, so its labels have to be rewritten
        // where they are.
        LocalizationHelper::SetLocalized(code);
        std::vector<std::string> labels = Labels();
        EXPECT_EQ(std::erase(labels, ToUpper(LocalizationHelper::Key("tap"))), 4 + 3) << code;
        EXPECT_EQ(labels.size(), 8) << code;
    }
}

TEST(Road, WritesTheHintsOfEachNewRunInTheLanguageChosenOnTheSameTiles) {
    PlayRig rig;
    rig.OpenNotes(Every(0.6f, 100));
    const auto first = LabelledTiles();
    ASSERT_EQ(first.size(), 4 + 3 + 8);
    // Every run falls before the first star, so the next starts afresh.
    SimulatedPlayer player(rig.host, {.stopsAtPercent = 10});
    for (const char* code : {"ja-JP", "de-DE"}) {
        LocalizationHelper::SetLocalized(code);
        player.StartRun();
        ASSERT_EQ(rig.WaitForResult().stars, 0);
        // With no star taken there is nothing to continue from, so even false leads back to the
        // start and the hints are written again.
        rig.Player().EnableTouch(false);
        const std::string hint = ToUpper(LocalizationHelper::Key("tap"));
        const auto labelled = LabelledTiles();
        ASSERT_EQ(labelled.size(), first.size()) << code;
        for (std::size_t i = 0; i < first.size(); ++i) {
            EXPECT_EQ(labelled[i].first, first[i].first) << code;
            // Only the hints change with the language; the percentages must read as before.
            EXPECT_EQ(labelled[i].second, first[i].second == "TAP" ? hint : first[i].second) << code;
        }
    }
}

TEST(Road, ShowsItsStarsAndHintsOnTheSameTilesInARunAndInTheContinueAfterIt) {
    PlayRig rig;
    rig.OpenNotes(Every(0.6f, 100));
    const auto labelled = LabelledTiles();
    ASSERT_GT(labelled.size(), 10U);
    int first = 0;
    int second = 0;
    // GetMapAtStar writes the index of the star's tile into its second argument.
    rig.Road().GetMapAtStar(1, first);
    rig.Road().GetMapAtStar(2, second);
    const int end = static_cast<int>(rig.Road().allMaps.size()) - 1;
    ASSERT_GT(first, 0);
    // The third star stands on the last tile of the road.
    EXPECT_THAT(StarredTiles(), ElementsAre(first, second, end));

    // Falling 5 percent past the second star leaves two stars taken, and the continue starts from
    // the second.
    SimulatedPlayer player(rig.host, {.stopsAtPercent = rig.Road().realCheckpointProcess[1] + 5});
    player.StartRun();
    ASSERT_EQ(rig.WaitForResult().stars, 2);
    EXPECT_THAT(StarredTiles(), ElementsAre(first, second, end));
    rig.Player().EnableTouch(false);
    player.style = {};
    player.StartRun();
    // The stars already taken must show again after the continue as well, not just the one still
    // ahead.
    EXPECT_THAT(StarredTiles(), ElementsAre(first, second, end));
    EXPECT_EQ(LabelledTiles(), labelled);
    EXPECT_EQ(rig.WaitForResult().stars, 3);
}

TEST(Road, PutsAStarOnTheFirstTurnWithRoomToRestartUnlessThatTakesTooLong) {
    PlayRig rig;
    // The last note is at 2 + 392 * 0.25 = 100 s, so on this road seconds and percent are the same
    // number.
    std::vector<float> times = Every(0.25f, 393);
    // Removes the note at 33.25 alone, which leaves half a second of room after the one at 33. The
    // first star belongs there. No other note has that room, so the second star has to settle
    // within about one step of 70.
    std::erase_if(times, [](float time) { return time > 33 && time < 33.4f; });
    rig.OpenNotes(times);

    EXPECT_THAT(rig.Road().realCheckpointProcess,
                ElementsAre(testing::FloatEq(33), testing::FloatNear(70, 0.26f), 100));
    EXPECT_FLOAT_EQ(rig.Road().checkPoints[0]->Object().AnchorMin().y, 0.33f);
    EXPECT_EQ(MapRegenaration::GetStarByProcess(32.9f), 0);
    // The third star counts only at the very end, so 99 percent still gives two.
    EXPECT_EQ(MapRegenaration::GetStarByProcess(99), 2);
}

TEST(Road, ReportsASongWithoutAPlayableNoteAsAFailure) {
    PlayRig rig;
    rig.OpenNotes(Every(1, 19));
    EXPECT_EQ(rig.screens->loadingSteps, 2);
    EXPECT_FALSE(rig.BuildRoad({}));
    // This differs from the next line in the time alone: a single note at 0.5 s comes too early to
    // be played, while one at 5 s is enough for a road.
    EXPECT_FALSE(rig.BuildRoad({{.atTime = 0.5f}}));
    EXPECT_TRUE(rig.BuildRoad({{.atTime = 5}}));
}

TEST(Road, WaitsUntilALongSongsPiecesAreGoneBeforeItBuildsTheNext) {
    PlayRig rig;
    rig.OpenNotes(Every(0.3f, 1500), hardTrack);
    rig.OpenNotes(Every(0.6f, 60), hardTrack);
    SimulatedPlayer player(rig.host);
    player.StartRun();
    EXPECT_EQ(rig.WaitForResult().stars, 3);
    // The spawned tiles must match the new road exactly; a surplus would be tiles left over from
    // the long song.
    EXPECT_EQ(ObjectPool::CountSpawned(rig.Road().currentMap->childPrefab), std::ssize(rig.Road().allMaps));
    EXPECT_THAT(rig.host.errors, IsEmpty());
}

TEST(Road, LeavesNothingBehindFromSongToSong) {
    PlayRig rig;
    SimulatedPlayer player(rig.host);
    const auto playAndLeave = [&] {
        rig.OpenNotes(Every(0.6f, 60), hardTrack);
        player.StartRun();
        player.PlayUntil(90);
        rig.Road().ResetMap();
        // Gives work spread over later frames time to finish, so that the count does not include
        // objects about to go.
        rig.host.Run(6);
        return Shared<SceneGraph>().CountObjects();
    };
    // The baseline is taken after a whole song, not before it, so that objects made once and then
    // kept do not look like growth.
    const int afterOne = playAndLeave();
    EXPECT_EQ(rig.Road().Object().GetInChildren<MapChild>(), nullptr);
    playAndLeave();
    // The pools of effects may grow by one or two.
    EXPECT_NEAR(playAndLeave(), afterOne, 10);
}

TEST(Road, ASongWhoseOwnSpeedNoGameGaveRunsWithinWhatARunPlays) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float infinity = std::numeric_limits<float>::infinity();
    struct Case {
        float speed;
        int levelAI;
        float expected;
    };
    // Speeds too high, infinity included, end at 0.175, and a negative one at 0.085. NaN compares
    // false with everything and would slip through a plain clamp, so it has its own cases, which
    // must give the lower limit. Both values of levelAI must lead to the same limits.
    for (const Case test : {Case{1e9f, 0, 0.175f}, Case{1e9f, 1, 0.175f}, Case{infinity, 0, 0.175f},
                            Case{-1, 0, 0.085f}, Case{nan, 0, 0.085f}, Case{nan, 1, 0.085f}}) {
        PlayRig rig;
        // Set before the song is opened, because the speed is settled while the road is built.
        GameState::Config().levelAI = test.levelAI;
        rig.OpenNotes(Every(0.6f, 30), 0, test.speed);
        EXPECT_EQ(rig.Player().speed, test.expected) << test.speed << " " << test.levelAI;
        // Each turn lies where the avatar is on its note.
        const std::vector<PlayerState> turns = PlayRig::Turns();
        ASSERT_GT(turns.size(), 10);
        for (std::size_t i = 1; i < turns.size(); ++i) {
            const float seconds = turns[i].atTime - turns[i - 1].atTime;
            // Speed is in units per sixtieth of a second: 0.175 is 10.5 units a second, so notes
            // 0.6 s apart lie 6.3 units apart.
            EXPECT_NEAR(glm::distance(turns[i - 1].point, turns[i].point), test.expected * 60 * seconds, 0.001f);
        }
    }
}

}  // namespace
