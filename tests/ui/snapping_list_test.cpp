/*
 * Drives the vertical and the horizontal snapping list with drags, flings, wheel turns and calls,
 * and checks where they settle and what they announce. ListFixture builds a list of equal cards
 * inside Launch, fills it and then records announcements in `changes`; clicks and callbacks go to
 * `notes`. SnappingList measures positions in multiples of the pitch, while Carousel adds a row of
 * dots. Helpers that run the host let motion finish before a result is read.
 */
#include "engine/controls/button.h"
#include "engine/controls/image.h"
#include "engine/controls/layout_group.h"
#include "engine/controls/scroll_rect.h"
#include "support/allocations.h"
#include "ui/lists/ui_scroll_snap_horizontal.h"
#include "ui/lists/ui_scroll_snap_vertical.h"
#include "ui/ui_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The distance from one card to the next: 180 for the card and 20 for the gap.
constexpr float pitch = 200;
constexpr float spacing = 20;

// Holds what both directions share. The layout group is a parameter of Build, since it has to
// match the direction of the list.
template <class List>
class ListFixture : public UiFixture {
protected:
    template <class Layout>
    void Build(int count, const Action& adjust) {
        Launch([&] {
            SceneObject& view = Box("List", {540, 960});
            content = Box("Content", Vec2(pitch - spacing), &view);
            view.Add<ScrollRect>().content = content;
            auto& layout = content->Add<Layout>();
            layout.spacing = spacing;
            layout.alignment = {0, 1};

            list = view.Add<List>();
            list->centerTransform = Box("Centre", {});
            list->item = Template("Card", [this](SceneObject& card) { BuildCard(card); });
            // Runs last in the launch, when the list, its content and its template exist, so that
            // a derived fixture can change any of them.
            adjust();
        });
        for (int i = 0; i < count; ++i) list->template Add<Button>();
        list->UpdateLayout();
        host.Run(2);
        // Subscribed after the list has come to rest, so that `changes` does not start with
        // announcements from the setup.
        list->onChangedEvent.Subscribe([this](int index) { changes.push_back(index); });
    }

    void BuildCard(SceneObject& card) {
        card.SetSize(Vec2(pitch - spacing));
        card.Add<Button>().onClick.Subscribe(Note("click"));
        SceneObject& face = Box("Face", card.Size(), &card);
        // The CanvasGroup sits on the face and not on the card, which lets the list fade or hide a
        // card's look while the card keeps its place in the layout.
        face.Add<CanvasGroup>();
        face.Add<Image>();
    }

    ControlHandle View() { return {host, list->Object()}; }

    void ExpectToSettleOn(int index) {
        host.Run(3);
        EXPECT_FALSE(list->isChanging);
        // Asserted, because a wrong index could lie outside `items` in the next check.
        ASSERT_EQ(list->currentIndex, index);
        EXPECT_NEAR(
            glm::distance(Vec2(list->items[index].transform->Position()), Vec2(list->centerTransform->Position())), 0,
            0.05);
    }

    Ref<List> list;
    Ref<SceneObject> content;
    std::vector<int> changes;
};

class SnappingList : public ListFixture<UIScrollSnapVertical> {
protected:
    void Fill(int count, float centreY = 0) {
        Build<VerticalLayoutGroup>(count, [&] {
            content->SetPivot({0.5f, 1});
            // Half a gap above the first card puts its centre 10 + 90 = 100 below the top. Card n
            // is thus centred when the content stands at pitch / 2 + n * pitch.
            content->Get<LayoutGroup>()->padding.top = spacing / 2;
            list->viewPortTransform = list->Object();
            list->centerTransform->SetLocalPosition(0, centreY);
        });
    }

    void JumpTo(int index) {
        list->ScrollTo(index);
        host.Run(2);
        // Forgets the jump's own announcement, so that tests see just what follows.
        changes.clear();
    }
};

TEST_F(SnappingList, FollowsADragAndSnapsToTheNearestCardWithoutClickingIt) {
    Fill(300);
    // Resting 0.3 seconds before the release takes away the speed, so the list snaps without
    // coasting. 360 / 200 = 1.8 cards, and the nearest is card 2.
    View().Drag({0, 360}, 0.25, 0.3);
    EXPECT_NEAR(content->AnchoredPosition().y, pitch / 2 + 360, 0.01);
    ExpectToSettleOn(2);
    EXPECT_THAT(changes, ElementsAre(2));
    EXPECT_THAT(notes, IsEmpty());

    View().Click();
    EXPECT_THAT(notes, ElementsAre("click"));
}

TEST_F(SnappingList, CoastsAfterAFlingWithoutAllocatingAndThenSnaps) {
    Fill(300);
    JumpTo(150);
    const auto allocationsIn = [this](int frames) { return CountAllocations([&] { host.Step(frames); }); };
    // The first fling lets the engine's lists grow to their size.
    View().Drag({0, 400}, 0.1);
    host.Run(3);
    const int first = list->currentIndex;
    // The hand alone moves 400 / 200 = 2 cards, to 152; the rest of the way must come from
    // coasting.
    EXPECT_GE(first, 155);
    EXPECT_EQ(allocationsIn(30), 0);

    View().Drag({0, 400}, 0.1);
    const int released = list->currentIndex;
    EXPECT_EQ(allocationsIn(30), 0);
    EXPECT_GE(list->currentIndex, released + 3);

    // The first fling made one announcement, so the second entry marks the end of this one.
    host.RunUntil([this] { return changes.size() == 2; }, 1);
    ExpectToSettleOn(changes.back());
}

TEST_F(SnappingList, AShortDragGlidesBackToTheSameCardUnannounced) {
    Fill(300);
    JumpTo(5);
    // 70 / 200 = 0.35 of a card, so card 5 remains the nearest.
    View().Drag({0, 70}, 0.25, 0.3);
    ExpectToSettleOn(5);
    EXPECT_THAT(changes, IsEmpty());
}

TEST_F(SnappingList, ACardIsAnnouncedAlthoughADragCaughtItsSnap) {
    Fill(300);
    View().Drag({0, 360}, 0.25, 0.3);
    // Waits until the snap towards card 2 has begun, so that the second drag interrupts it. The
    // announcement that was due must still come, and just once.
    host.RunUntil([this] { return list->isChanging; });
    View().Drag({0, 30}, 0.25, 0.3);
    ExpectToSettleOn(2);
    EXPECT_THAT(changes, ElementsAre(2));
}

TEST_F(SnappingList, TheWheelMovesACardANotchAndStopsAtTheEnds) {
    Fill(300);
    // -1 and -2 lead to card 3 and the two halves together to card 4, while the last quarter is
    // too little for another step. The five turns give one announcement, as it waits for the list
    // to settle.
    for (const float notches : {-1.0f, -2.0f, -0.5f, -0.5f, -0.25f}) View().Wheel(notches);
    ExpectToSettleOn(4);
    View().Wheel(10);
    ExpectToSettleOn(0);
    View().Wheel(1);
    ExpectToSettleOn(0);
    EXPECT_THAT(changes, ElementsAre(4, 0));
}

TEST_F(SnappingList, TheWheelDoesNotCostAScrollItsCallback) {
    Fill(300);
    list->ScrollTo(5, true, 0, true, Note("done"));
    host.Step(10);
    // The wheel turns while the scroll is under way. It must neither change the goal nor swallow
    // the callback, unlike a drag, which does both.
    View().Wheel(-1);
    ExpectToSettleOn(5);
    EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(SnappingList, AllocatesNothingWhileItIsDraggedOrGlidesToACard) {
    Fill(300);
    const auto dragFor = [this](int frames, float from) {
        // Counts from 1 because the pointer already rests at `from`; 30 frames move it by 450.
        for (int frame = 1; frame <= frames; ++frame) {
            host.PointerMove({0, from + 15.0f * frame});
            host.Step();
        }
    };
    // The first stretch of each motion lets the engine's lists grow to their size.
    JumpTo(150);
    host.PointerDown({0, -450});
    dragFor(30, -450);
    EXPECT_EQ(CountAllocations([&] { dragFor(30, 0); }), 0);
    // Card 150 is centred at 150.5 pitches, and the two stretches have added 450 each.
    EXPECT_NEAR(content->AnchoredPosition().y, 150.5 * pitch + 900, 0.1);
    host.PointerUp({0, 450});
    host.Run(3);

    list->ScrollTo(10);
    EXPECT_EQ(CountAllocations([&] { host.Step(60); }), 0);
    ExpectToSettleOn(10);
}

TEST_F(SnappingList, ReturnsFromBothEnds) {
    Fill(300);
    // One pull stays within a card and the other goes two cards past the end; both have to come
    // back.
    for (const float pull : {30.0f, 400.0f}) {
        JumpTo(0);
        View().Drag({0, -pull}, 0.1);
        ExpectToSettleOn(0);
        JumpTo(299);
        View().Drag({0, pull}, 0.1);
        ExpectToSettleOn(299);
    }
}

TEST_F(SnappingList, AScrollReportsInOrderOnceItsExtraTimeHasPassed) {
    Fill(5);
    list->onChangingEvent.Subscribe([this](bool isChanging) { notes.emplace_back(isChanging ? "changing" : "still"); });
    list->onChangedEvent.Subscribe([this](int) { notes.emplace_back("changed"); });

    // A negative index is refused together with its callback, whereas 7 is cut down to the last
    // card, 4.
    list->ScrollTo(-1, true, 0, true, Note("negative"));
    list->ScrollTo(7, true, 0.5f, false, Note("done"));
    EXPECT_EQ(list->currentIndex, 4);
    // Without the force flag a call is ignored while another scroll runs, and "unforced" must not
    // be noted.
    list->ScrollTo(1, true, 0, false, Note("unforced"));
    // Stops at 2.15 seconds, just before the end, to show that the extra half second delays all
    // the closing reports. The next 0.2 seconds bring them in order.
    host.Run(0.5 + 1.25 + 0.4);
    EXPECT_THAT(notes, ElementsAre("changing"));
    host.Run(0.2);
    EXPECT_THAT(notes, ElementsAre("changing", "still", "changed", "done"));

    list->ScrollDown();
    ExpectToSettleOn(4);
    list->ScrollUp();
    ExpectToSettleOn(3);
}

TEST_F(SnappingList, ADragTakesOverFromAScroll) {
    Fill(300);
    list->ScrollTo(1, true, 0, true, Note("done"));
    host.Step(10);
    View().Drag({0, 450}, 0.25, 0.3);
    // 450 / 200 = 2.25 would lead to card 2 from the start. Card 3 shows that the drag continues
    // from where the scroll had got to.
    ExpectToSettleOn(3);
    EXPECT_THAT(notes, IsEmpty());
}

TEST_F(SnappingList, StylesCardsByTheirDistanceFromTheCentreWhereverThatLies) {
    Fill(10, -60);
    JumpTo(4);
    for (const int index : {2, 6}) {
        const ItemRect& card = list->items[index];
        // Cards 2 and 6 both lie two places from the centre, so they share fade, scale and depth,
        // while the tilt changes its sign. Cards four places away are switched off.
        EXPECT_NEAR(card.canvasGroup->alpha, 2.5 / 3, 1e-4);
        EXPECT_EQ(card.transform->LocalScale().x, 0.85f);
        EXPECT_NEAR(card.transform->LocalEuler().y, (4 - index) / 3.0, 1e-4);
        EXPECT_NEAR(card.transform->LocalPosition().z, 220 * 2 / 3.0, 1e-2);
    }
    EXPECT_EQ(list->items[4].transform->LocalScale().x, 1);
    EXPECT_FALSE(list->items[0].child->IsActive());
    EXPECT_FALSE(list->items[8].child->IsActive());
}

TEST_F(SnappingList, KeepsItsEntriesInStepWithItsObjects) {
    Fill(3);
    // A copy, because the removals below shift the entries in `items`.
    const ItemRect second = list->items[1];
    EXPECT_EQ(list->Get<Button>(*second.child), second.transform->Get<Button>());
    EXPECT_EQ(list->IndexOf(*second.transform), -1);
    EXPECT_EQ(list->Get<Button>(3), nullptr);

    // Index 3 is past the end of three cards and must remove nothing.
    list->RemoveChild(3, true);
    list->RemoveChild(0, true);
    EXPECT_EQ(list->IndexOfTransform(*second.transform), 0);
    list->RemoveAllChildren(false);
    EXPECT_FALSE(second.transform);
    EXPECT_EQ(content->ChildCount(), 0);

    list->Add<Button>();
    list->UpdateLayout();
    View().Drag({0, 300});
    // A single card has nowhere to go, so the content has to stand exactly at its start right
    // after the drag.
    EXPECT_EQ(content->AnchoredPosition().y, pitch / 2);
}

class Carousel : public ListFixture<UIScrollSnapHorizontal> {
protected:
    void SetUp() override {
        Build<HorizontalLayoutGroup>(5, [this] {
            list->useFastSwipe = true;
            list->Object().Get<ScrollRect>()->vertical = false;
            SceneObject& row = Box("Dots", {300, 30});
            row.SetLocalPosition(0, -300);
            row.Add<HorizontalLayoutGroup>();
            list->dotHelper = row.Add<GameObjectExtend>();
            list->dotHelper->contentRect = row;
            // The capture adds the group once, when the lambda is made, so that all dots share it
            // and switch each other off.
            list->dotHelper->item = Template("Dot", [&group = row.Add<ToggleGroup>()](SceneObject& dot) {
                dot.SetSize({30, 30});
                dot.Add<Toggle>().SetGroup(&group);
            });
        });
    }

    // The dot must exist, since a missing one gives a null pointer here.
    Toggle& Dot(int index) { return *list->dotHelper->Get<Toggle>(index); }
};

TEST_F(Carousel, AQuickOrALongSwipeTurnsOnePage) {
    struct Swipe {
        float by;
        double restSeconds;
        int page;
    };
    // Swipes build on each other's page. 60 is less than half a pitch and turns a page just when
    // released in motion; -80 after a rest falls back, and -250 after a rest goes one page on. The
    // first swipe pulls against the start and stays.
    for (const auto [by, restSeconds, page] :
         {Swipe{60, 0, 0}, {-60, 0, 1}, {-80, 0.3, 1}, {-250, 0.3, 2}, {60, 0, 1}}) {
        SCOPED_TRACE(by);
        View().Drag({by, 0}, 0.1, restSeconds);
        ExpectToSettleOn(page);
        EXPECT_TRUE(Dot(page).IsOn());
    }
}

TEST_F(Carousel, ADotLeadsToItsPageAlsoAfterAnotherIsRemoved) {
    list->RemoveChild(1, true);
    list->UpdateLayout();
    host.Step();
    EXPECT_EQ(list->dotHelper->itemsLength(), 4);
    // After the removal the third dot must mean the third remaining page, not the one it stood for
    // before.
    ControlHandle(host, Dot(2).Object()).Click();
    ExpectToSettleOn(2);
}

}  // namespace
