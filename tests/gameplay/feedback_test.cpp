/*
 * Checks what the camera and the background colours do while a short song is open: zooming,
 * turning, following, shaking and changing colour. The tests issue a command, let host time pass
 * and read the resulting state; a second command given halfway through shows whether the first one
 * is interrupted.
 */
#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "gameplay/feedback/bg_color_helper.h"
#include "gameplay/feedback/camera_follow.h"
#include "support/game/play_rig.h"

namespace {

class Feedback : public testing::Test {
protected:
    Feedback() {
        rig.OpenNotes({2, 3, 4});
        host.Run(1);
    }

    // Has to be declared first. The references below are bound to its scene before the
    // constructor's body opens the notes.
    PlayRig rig;
    HeadlessHost& host = rig.host;
    CameraFollow& follow = *CameraFollow::instance();
    Camera& camera = *Camera::Main();
};

TEST_F(Feedback, TheCameraZoomsAwayAndBackByTurnsAndOnlyAResetCutsIn) {
    const float base = follow.zoomSizes[0];
    follow.SetZoom(1, false);
    host.Run(0.5);
    // Comes halfway through the first zoom and is ignored; had it counted, the camera would not be
    // resting at one of the far sizes.
    follow.SetZoom(0.1f, false);
    host.Run(1);
    EXPECT_THAT(std::vector(follow.zoomSizes.begin() + 1, follow.zoomSizes.end()), testing::Contains(camera.size));

    follow.SetZoom(1, false);
    host.Run(1.1);
    EXPECT_FLOAT_EQ(camera.size, base);

    follow.SetZoom(1, false);
    host.Run(0.5);
    // The flag makes this one cut in, so the camera is home after 0.2 seconds.
    follow.SetZoom(0.1f, true);
    host.Run(0.2);
    EXPECT_FLOAT_EQ(camera.size, base);
}

TEST_F(Feedback, TheCameraTurnsOneTurnAtATimeAndStandsUprightForANewRun) {
    for (const float angle : {45.0f, 90.0f}) {
        follow.SetRotate(45, 1);
        host.Run(0.5);
        // Ignored while the first turn is running, so the angle goes 0, 45, 90 and never back by
        // 90.
        follow.SetRotate(-90, 0.1f);
        host.Run(1);
        EXPECT_FLOAT_EQ(camera.Object().Rotation(), angle);
    }
    rig.Player().EnableTouch(true);
    host.Run(0.2);
    EXPECT_FLOAT_EQ(camera.Object().Rotation(), 0);
}

TEST_F(Feedback, TheCameraFollowsTheAvatarAndShakesVisiblyWhenItCrashes) {
    const auto offset = [this] { return Vec2(camera.Object().Position() - rig.Player().Object().Position()); };
    const Vec2 rest = offset();
    SimulatedPlayer player(host, {.stopsAtPercent = 0});
    player.StartRun();
    player.PlayToTheEnd();
    EXPECT_LT(glm::distance(offset(), rest), 0.2f);

    host.Run(0.3);
    // Keeps the widest swing of all frames, as one sample could catch the shake near its centre.
    float swing = 0;
    for (int frame = 0; frame < 150; ++frame) {
        host.Step();
        swing = std::max(swing, glm::distance(offset(), rest));
    }
    EXPECT_GT(swing, 0.15f);
    EXPECT_LT(glm::distance(offset(), rest), 0.001f);
}

TEST_F(Feedback, TheColoursChangeOnEveryNinthHitAndOnAJump) {
    std::vector<int> changes;
    for (int hit = 1; hit <= 30; ++hit) {
        const Color before = BGColorHelper::GetColor()[0];
        BGColorHelper::GoToNextColor(hit == 20);
        host.Run(0.5);
        if (BGColorHelper::GetColor()[0] != before) changes.push_back(hit);
    }
    // A jump changes the colour at once and restarts the count, so the next change is at 20 + 9 =
    // 29, not 27.
    EXPECT_THAT(changes, testing::ElementsAre(9, 18, 20, 29));
}

}  // namespace
