/*
 * Drives tweens frame by frame on a headless host and checks their timing, their end values, and
 * how they are ended, shaken or hit by failures. Callbacks note a word with the frame number, and
 * 60 frames make a second, so a delay of 0.1 seconds shows as frame 6.
 */
#include "engine/tween/tween.h"

#include <gmock/gmock.h>

#include "engine/frame_time.h"
#include "support/headless_host.h"

namespace {

class Tweening : public testing::Test {
protected:
    Tweening() {
        host.Launch();
        object = SceneObject::Create("Object");
    }

    Action Note(const char* what) {
        // Keeps the bare pointer, so the text has to outlive the tween, as string literals do.
        return [this, what] { notes.push_back(what + (" " + std::to_string(Time::Frame()))); };
    }

    float X() const { return object->AnchoredPosition().x; }

    std::vector<std::string> notes;
    HeadlessHost host;
    Ref<SceneObject> object;
};

TEST_F(Tweening, SetsOutFromWhereItIsAfterItsDelayAndArrivesExactly) {
    Tweens::MoveAnchoredX(*object, 0.3f, 1)
        .Delay(0.5f)
        .With(Ease::InCubic)
        .OnStart(Note("start"))
        .OnComplete(Note("end"));
    host.Step(10);
    // Moved during the delay, so the tween has to read its start when it sets out at frame 30.
    // Halfway, at frame 60, the cubic ease has covered 0.125 of the way from 8.3 to 0.3, which
    // gives 7.3.
    object->SetAnchoredPosition({8.3f, 0});
    host.Step(50);
    EXPECT_NEAR(X(), 7.3f, 0.001);
    host.Step(60);
    EXPECT_EQ(X(), 0.3f);
    EXPECT_THAT(notes, testing::ElementsAre("start 30", "end 90"));
}

TEST_F(Tweening, KillAndCompleteFindTheirTweensByTargetOrId) {
    Tweens::MoveAnchoredX(*object, 5, 1).OnComplete(Note("silent"));
    // With false the tween jumps to its end value but its completion callback stays silent.
    Tweens::Complete(*object, false);
    EXPECT_EQ(X(), 5);

    Tweens::MoveAnchoredX(*object, 9, 1).OnComplete(Note("killed"));
    Tweens::After(*object, 0.1f, Note("named")).Id("timer");
    Tweens::After(*object, 0.1f, Note("spared"));
    // Ends the move towards 9 but not the timers made with After, as "spared" shows.
    Tweens::Kill(*object);
    Tweens::Kill("timer");
    host.Run(2);
    EXPECT_EQ(X(), 5);
    EXPECT_THAT(notes, testing::ElementsAre("spared 6"));
}

TEST_F(Tweening, OnlyUnscaledTweensRunWhileTimeStandsStill) {
    Time::SetScale(0);
    // Even a delay of zero must not elapse while the scale is zero.
    Tweens::After(*object, 0, Note("scaled"));
    Tweens::After(*object, 0.1f, Note("unscaled")).Unscaled();
    host.Run(1);
    EXPECT_THAT(notes, testing::ElementsAre("unscaled 6"));
}

TEST_F(Tweening, AShakeStraysAndLeavesOtherMotionIntact) {
    Tweens::ShakePosition(*object, {.seconds = 1, .strength = 2});
    float farthest = 0;
    for (int frame = 1; frame <= 70; ++frame) {
        // Adds to wherever the shake has left the object. After the shake's 60 frames the offset
        // must be gone and the 70 single steps intact.
        object->SetAnchoredPosition(object->AnchoredPosition() + Vec2(1, 0));
        host.Step();
        farthest = std::max(farthest, glm::distance(object->AnchoredPosition(), Vec2(frame, 0)));
    }
    EXPECT_NEAR(farthest, 2, 0.1);
    EXPECT_NEAR(X(), 70, 0.001);
}

TEST_F(Tweening, AFailingTweenEndsAndTheOthersGoOn) {
    Tweens::Run(*object, 1, [](float) { throw std::runtime_error("broken"); });
    Tweens::MoveAnchoredX(*object, 5, 1);
    host.Run(1);
    EXPECT_EQ(X(), 5);
    // One error in 60 frames means the tween was dropped at its first throw.
    EXPECT_EQ(host.errors.size(), 1u);
}

}  // namespace
