/*
 * Runs songs in a headless play scene and compares what is drawn with what physics holds to be
 * road. The helpers take a picture of the road alone, turn its pixels back into world points and
 * ask the road's colliders about them. Other tests check the view ahead, the sizes of decorations,
 * the avatars' fall and recovery, and the backdrop of the menus. A rig opens the song, and a
 * simulated player starts the run and, where the road must be followed, plays it.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_graph.h"
#include "engine/screen.h"
#include "gameplay/feedback/camera_follow.h"
#include "gameplay/level/speed.h"
#include "gameplay/player/default_character.h"
#include "gameplay/road/trash_child.h"
#include "scenes/play/avatars.h"
#include "scenes/play/backdrop.h"
#include "scenes/play/decorations.h"
#include "scenes/play/layers.h"
#include "scenes/play/map_themes.h"
#include "scenes/play/theme_look.h"
#include "support/game/play_rig.h"

namespace {

// It has every kind of corner, narrow stretches and jumps.
constexpr int variedSong = 12;

// Goes through the object and all its descendants, disabled drawables included; a caller that
// minds has to check for itself.
void ForEachDrawable(SceneObject& object, const std::function<void(Drawable&)>& visit) {
    for (const auto& component : object.Components()) {
        if (auto* drawable = dynamic_cast<Drawable*>(component.get())) visit(*drawable);
    }
    for (SceneObject& child : object.Children()) ForEachDrawable(child, visit);
}

bool IsOnRoad(Vec2 point) {
    return Physics::OverlapPoint(point, PlayerController::roadLayer) != nullptr;
}

// Probes eight points, 45 degrees apart, on a circle. Eight means road all around, zero means
// none; the centre itself is not probed.
int CountOnRoadAround(Vec2 point, float radius) {
    int count = 0;
    for (int spoke = 0; spoke < 8; ++spoke) count += IsOnRoad(point + DirectionAt(45.0f * spoke) * radius);
    return count;
}

Picture CaptureTheBareRoad(HeadlessHost& host) {
    std::vector<Drawable*> hidden;
    for (SceneObject& root : Shared<SceneGraph>().Roots()) {
        ForEachDrawable(root, [&](Drawable& drawable) {
            // The sorting order alone tells the road's paint from the rest, so anything else drawn
            // on these two layers would stay in the picture.
            const bool isRoad = drawable.sortingOrder == Layer::roadRim || drawable.sortingOrder == Layer::roadSurface;
            // Only what was enabled is noted, or the second loop would switch on things that were
            // hidden before.
            if (!isRoad && drawable.IsEnabled()) hidden.push_back(&drawable);
        });
    }
    for (Drawable* drawable : hidden) drawable->SetEnabled(false);
    Picture picture = host.CaptureScreen();
    for (Drawable* drawable : hidden) drawable->SetEnabled(true);
    return picture;
}

// Blending a colour over itself may round it either way.
bool Shows(Pixel pixel, Color color) {
    const Pixel wanted = ToPixel(color);
    // Each channel may be off by two: for a wanted 120, 118 to 122 pass. Alpha is not compared.
    return std::max({std::abs(pixel.r - wanted.r), std::abs(pixel.g - wanted.g), std::abs(pixel.b - wanted.b)}) <= 2;
}

// Checks both ways: paint must lie on road, and road without surface paint must lie near an edge.
// A failed ASSERT leaves only this function, so the calling test goes on to its next stop.
void ExpectPaintMatchesGround(const Picture& picture, const RoadLook& look) {
    // Beyond the colliders' grace, the rim and the smooth edge.
    constexpr float wellInside = 0.24f;
    const Affine toWorld = Camera::Main()->WorldToPixels().Inverse();
    int painted = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        // Every 19th pixel, starting one further right in each row: row 20 looks at 1, 20, 39 and
        // so on. The slanted pattern reaches every column with a small part of the work.
        for (int x = y % 19; x < picture.Width(); x += 19) {
            // Half a pixel is added to test the middle of the pixel, not its corner.
            const Vec2 point = toWorld.Point(Vec2(x, y) + 0.5f);
            const bool isSurface = Shows(picture.At(x, y), look.surface);
            if (isSurface || Shows(picture.At(x, y), look.rim)) {
                ASSERT_TRUE(IsOnRoad(point)) << "paint over nothing at " << x << ", " << y;
            }
            painted += isSurface;
            if (!isSurface && IsOnRoad(point)) {
                // Near an edge at least one of the eight probes leaves the road. If all eight are
                // on it, the point is well inside, and missing surface paint is a gap.
                ASSERT_LT(CountOnRoadAround(point, wellInside), 8) << "a seam at " << x << ", " << y;
            }
        }
    }
    // Without this, a picture that shows no road at all would pass.
    EXPECT_GT(painted, 300);
}

TEST(PlayScene, ShowsASecondOfRoadAheadAtEverySpeedZoomTurnAndScreenShape) {
    for (const float speed : {0.085f, 0.125f, 0.175f}) {
        for (const int height : {960, 1200}) {
            PlayRig rig;
            Screen::Resize(540, height);
            rig.OpenNotes({6, 7, 8}, 0, speed);
            SimulatedPlayer(rig.host).StartRun();
            rig.host.Run(1);

            Camera& camera = *Camera::Main();
            // Makes sure that the camera is at its smallest size, where the least road fits on the
            // screen.
            EXPECT_NEAR(camera.size, std::ranges::min(CameraFollow::instance()->zoomSizes), 0.1f);
            const Rect screen = Rect::Around({0, 0}, Screen::CanvasSize());
            const Vec2 avatar = rig.Player().Object().Position();
            for (int turn = 0; turn < 360; turn += 5) {
                // Turned by hand with no frame in between, so nothing moves the camera or the
                // avatar while the 72 angles are tried.
                camera.Object().SetRotation(static_cast<float>(turn));
                EXPECT_TRUE(screen.Contains(camera.WorldToCanvas(avatar)));
                for (const float heading : {45.0f, 90.0f, 135.0f}) {
                    // Where the avatar would be after a second in a straight line, for a heading
                    // straight up and for one 45 degrees to either side.
                    const Vec2 ahead = avatar + DirectionAt(heading) * UnitsPerSecond(speed);
                    ASSERT_TRUE(screen.Contains(camera.WorldToCanvas(ahead))) << speed << " turned by " << turn;
                }
            }
        }
    }
}

TEST(PlayScene, PaintsTheRoadThatIsTestedWithoutSeamsAndKeepsTheDecorationsOffIt) {
    // One road without a rim and one with.
    for (const ThemeLook& theme : {ThemeLooks()[0], ThemeLooks()[1]}) {
        PlayRig rig;
        rig.mapId = theme.id;
        rig.OpenSong(PackagedSongs()[variedSong]);
        SimulatedPlayer player(rig.host);
        player.StartRun();
        int decorations = 0;
        // Ten stops, from 0 to 99 percent.
        for (int percent = 0; percent < 100; percent += 11) {
            SCOPED_TRACE(theme.id + " at " + std::to_string(percent));
            player.PlayUntil(static_cast<float>(percent));
            ExpectPaintMatchesGround(CaptureTheBareRoad(rig.host), theme.road);
            ForEachDrawable(rig.Road().Object(), [&](Drawable& drawable) {
                auto* sprite = dynamic_cast<SpriteRenderer*>(&drawable);
                // The road's object also holds paint and pieces not in use; only decorations now
                // running count.
                if (!sprite || !sprite->IsRunning() || sprite->sortingOrder != Layer::decoration) return;
                ++decorations;
                // Probes the circle that just fits the sprite's width; none of its points may
                // touch road.
                EXPECT_EQ(CountOnRoadAround(sprite->Object().Position(), sprite->size.x / 2), 0);
            });
        }
        // Summed over all stops, so a piece met twice counts twice. It guards against a song that
        // passes for want of decorations.
        EXPECT_GT(decorations, 50);
    }
}

// Each piece beside the road has a smaller companion of the other kind across the road, sized as that kind is.
TEST(PlayScene, SizesEachDecorationsCompanionAsAPieceOfItsOwnKind) {
    PlayRig rig;
    ThemeLook theme = ThemeLooks()[0];
    // Far apart, so that a companion sized as the other kind could not pass for its own.
    const float kindSizes[] = {1, 3};
    // Set before the templates below are built, as those read the sizes from this copy of the
    // theme.
    for (const int kind : {0, 1}) theme.decorations[kind].size = kindSizes[kind];
    // Each companion's size as a share of its kind's.
    std::vector<float> shares;
    for (const int kind : {0, 1}) {
        const Template decoration("decoration", [&](SceneObject& object) { BuildDecoration(object, theme, kind); });
        const TrashChild& group = *Ref(decoration.Clone().Get<TrashChild>());
        ASSERT_FALSE(group.trashes.empty());
        for (const Ref<SpriteRenderer>& slot : group.trashes) {
            EXPECT_EQ(slot->size.x, kindSizes[kind]);
            const SceneObject& companion = slot->Object().Child(0);
            ASSERT_EQ(Ref(companion.Get<SpriteRenderer>())->sortingOrder, Layer::decoration);
            // The companion is of the other kind, hence 1 - kind. With a share of 0.6, companions
            // measure 1.8 and 0.6, and both give 0.6. Sized by the wrong kind they would give 0.2
            // and 1.8, which fails both checks below.
            shares.push_back(companion.Get<SpriteRenderer>()->size.x / kindSizes[1 - kind]);
        }
    }
    for (const float share : shares) {
        EXPECT_FLOAT_EQ(share, shares.front());
        EXPECT_LT(share, 1);
    }
}

TEST(PlayScene, EveryAvatarBurstsInAFallAndIsWholeAgainForTheNextRunInEveryTheme) {
    PlayRig rig;
    const std::vector<MapTheme> themes = MapThemes();
    const std::vector<Avatar> avatars = Avatars();
    for (std::size_t i = 0; i < avatars.size(); ++i) {
        SCOPED_TRACE(avatars[i].id);
        // Takes the themes in turn and begins again when they run out: with four of them, avatar 5
        // gets theme 1.
        const MapTheme& theme = themes[i % themes.size()];
        EXPECT_TRUE(Sprite::Load(avatars[i].picture) && Sprite::Load(theme.picture));
        rig.mapId = theme.id;
        // Theme and avatar are chosen before the song is opened, since the road and the figure are
        // read right after it.
        rig.screens->selectedAvatar = static_cast<int>(i);
        rig.OpenNotes({3, 4, 5});
        EXPECT_EQ(rig.Road().currentMap->name, theme.id);

        // A cast to a reference throws for any other kind of character, so the test fails here
        // instead of reading a wrong object.
        auto& avatar = dynamic_cast<DefaultCharacter&>(*rig.Player().character);
        const SceneObject& figure = avatar.playerMain->Child(0);
        SimulatedPlayer(rig.host).StartRun();
        // Nobody steers this run, so it ends in a crash; the burst has begun once there are
        // particles, and the figure is then shrunk to nothing.
        rig.host.RunUntil([&] { return avatar.deadParticle->ParticleCount() > 0; }, 10, "the crash");
        EXPECT_EQ(figure.LocalScale().x, 0);

        rig.WaitForResult();
        // Enabling touch readies the player for the next run, and the figure must be back at about
        // full size two frames later.
        rig.Player().EnableTouch(true);
        rig.host.Step(2);
        EXPECT_NEAR(figure.LocalScale().x, 1, 0.1f);
    }
    // Looked at once, after the last avatar, so it covers everything logged in all the rounds.
    EXPECT_FALSE(rig.host.HasLogged("There is no sprite"));
    EXPECT_EQ(rig.host.errors, std::vector<std::string>());
}

TEST(PlayScene, GivesTheMenusTheirBackdropBackAfterASong) {
    PlayRig rig;
    const ParticleSystem& specks = *rig.host.Find("Specks").Get<ParticleSystem>();
    rig.OpenNotes({3, 4, 5});
    EXPECT_NE(Camera::Main()->backgroundColor, Backdrop::menuColor);
    EXPECT_EQ(specks.ParticleCount(), 0);

    // Dropping the map is enough to bring back the menu's colour and its specks, within three
    // frames.
    rig.Road().ResetMap();
    rig.host.Step(3);
    EXPECT_EQ(Camera::Main()->backgroundColor, Backdrop::menuColor);
    EXPECT_GT(specks.ParticleCount(), 20);
}

}  // namespace
