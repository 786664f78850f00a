/*
 * Scrolls a list by drag, wheel and set velocity and compares how far its content has moved.
 * Offset is the content's height above its resting place, 0 at the top of the list and 2600 at its
 * end; the normalized position runs the other way, from 1 at the top to 0. The cards are buttons,
 * which lets the clicks counter show when a gesture was wrongly taken for a press.
 */
#include "engine/controls/scroll_rect.h"

#include "controls_fixture.h"
#include "engine/controls/button.h"
#include "engine/controls/layout_group.h"
#include "engine/controls/text.h"
#include "engine/frame_time.h"
#include "support/allocations.h"

namespace {

// Thirty cards of 100 units behind a window of 400.
class Scrolling : public ControlsFixture {
protected:
    // The content is 30 * 100 = 3000 high, and 400 of it are in the window.
    static constexpr float end = 2600;

    Scrolling() {
        SceneObject& list = Box(*canvas, "List", {300, 400});
        list.Add<ClipRect>();
        SceneObject& content = Box(list, "Content", {300, 0});
        // Anchor and pivot both at the top edge make the anchored y equal to the distance
        // scrolled.
        content.SetAnchors({0.5f, 1}, {0.5f, 1});
        content.SetPivot({0.5f, 1});
        content.Add<VerticalLayoutGroup>().fitHeight = true;
        for (int i = 0; i < 30; ++i) {
            SceneObject& card = Box(content, "Card", {300, 100});
            card.Add<Text>().text = "A card with a long enough title";
            card.Add<Button>().onClick.Subscribe([this] { ++clicks; });
        }
        scroll = list.Add<ScrollRect>();
        scroll->content = content;
        // One frame lets the layout group set the content's height, on which the scroll range
        // depends.
        host.Step();
    }

    float Offset() const { return scroll->content->AnchoredPosition().y; }

    Ref<ScrollRect> scroll;
    int clicks = 0;
};

struct DragLog : Component, DragHandler {
    void OnBeginDrag(const PointerEvent&) override { log += "("; }
    void OnEndDrag(const PointerEvent&) override { log += ")"; }

    std::string log;
};

TEST_F(Scrolling, ADragFromACardMovesTheListReachesEveryHandlerAndIsNoClick) {
    const auto& other = scroll->Object().Add<DragLog>();
    // A movement of 5 units is still a click: the list stays put and no drag begins.
    host.WaitFor("Card").Drag({0, 5});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Offset(), 0);

    host.WaitFor("Card").Drag({15, 30}, 0.2, 0.3);
    host.Run(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(Offset(), 30, 0.01);
    // The sideways 15 units of the drag are dropped.
    EXPECT_EQ(scroll->content->AnchoredPosition().x, 0);
    // One pair shows that the second handler on the same object heard of the real drag, and of no
    // other.
    EXPECT_EQ(other.log, "()");
}

TEST_F(Scrolling, CoastsAlikeAtAnyFrameRateAndTimeScaleAndRestsWithinASecond) {
    // With game time standing still, coasting must run on real time.
    Time::SetScale(0);
    for (const double frame : {1.0 / 30, 1.0 / 144}) {
        host.frameSeconds = [frame] { return frame; };
        // Back to the top, so that both frame rates start from offset 0.
        scroll->SetVerticalNormalizedPosition(1);
        host.WaitFor("List").Drag({0, 300}, 1.0 / 6);
        host.Run(1);
        // 300 units in a sixth of a second are 1800 a second. Speed that decays evenly with
        // friction carries the list a further 1800 / friction.
        EXPECT_NEAR(Offset(), 300 + 1800 / scroll->friction, 20);
        EXPECT_EQ(scroll->velocity, Vec2(0));
    }
}

TEST_F(Scrolling, ATapCatchesAFastListWithoutClicking) {
    host.WaitFor("List").Drag({0, 300}, 0.15);
    const float caughtAt = Offset();
    ClickAt({0, 0});
    host.Run(0.5);
    // The tap must stop the list where it is, and being spent on that, it must not reach the card
    // below.
    EXPECT_EQ(Offset(), caughtAt);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Scrolling, EachMovementTreatsTheEndsInItsOwnWay) {
    using enum ScrollRect::Movement;
    const struct {
        ScrollRect::Movement movement;
        float held;
        float settled;
    } cases[] = {{Clamped, 0, 0}, {Elastic, 90, 0}, {Unrestricted, 180, 180}};
    for (const auto& each : cases) {
        for (const float outwards : {-1.0f, 1.0f}) {
            scroll->movement = each.movement;
            // Starts at the end towards which the pull goes: 0 is the bottom for an upward pull, 1
            // the top for a downward one.
            scroll->SetVerticalNormalizedPosition(outwards > 0 ? 0 : 1);
            const float limit = outwards > 0 ? end : 0;
            host.PointerDown({0, 0});
            for (const float share : {0.3f, 1.0f}) host.PointerMove({0, 180 * outwards * share});
            // The pointer rests before the release, so the list is let go without speed and only
            // the way each movement settles is seen.
            host.Run(0.5);
            // A pull of 180 past the end shows as nothing when clamped, as half when elastic and
            // in full when unrestricted.
            EXPECT_NEAR(Offset(), limit + each.held * outwards, 0.1);
            host.PointerUp({0, 180 * outwards});
            host.Run(1);
            EXPECT_NEAR(Offset(), limit + each.settled * outwards, 0.01);
        }
    }
}

TEST_F(Scrolling, TheWheelMovesByStepsAndStopsAtTheEnd) {
    host.WaitFor("List").Wheel(-2);
    host.Run(0.5);
    EXPECT_NEAR(Offset(), 2 * scroll->wheelStep, 4);
    EXPECT_NEAR(scroll->NormalizedPosition().y, 1 - Offset() / end, 1e-4);

    host.WaitFor("List").Wheel(5);
    // Checked in each frame, as a wheel that overshoots the top and springs back would end at 0 as
    // well.
    for (int frame = 0; frame < 30; ++frame, host.Step()) ASSERT_GE(Offset(), 0);
    EXPECT_EQ(Offset(), 0);
}

TEST_F(Scrolling, AllocatesNothingWhileItMovesUnderThePointer) {
    host.PointerMove({0, 0});
    scroll->velocity = {0, 3000};
    // A first run lets buffers and caches grow to their size, so the count below sees steady
    // movement only.
    host.Run(1.5);

    scroll->velocity = {0, 3000};
    const float before = Offset();
    const auto allocations = CountAllocations([&] { host.Step(40); });
    EXPECT_EQ(allocations, 0);
    // Guards against an empty result: the list must really have moved during the counted frames.
    EXPECT_GT(Offset(), before + 500);
    EXPECT_GT(CountAllocations([&] { canvas->AddChild("Proof that it counts"); }), 0);
}

}  // namespace
