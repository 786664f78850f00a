/*
 * Checks the life of a sliding or fading panel: how requests queue up, when callbacks come, and
 * what UIManager records about popups and pages. The tests create panels through Add or AddShown,
 * send requests, and advance the host by frames or seconds before they read the state. Requests
 * made during an animation wait their turn, which most of the expected orders rest on.
 */
#include "engine/frame_time.h"
#include "engine/screen.h"
#include "ui/ui_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Role = UIAnimation::NavigationType;
using Type = UIAnimation::Type;

class Panel : public UiFixture {
protected:
    void SetUp() override { Launch(); }

    UIAnimation& Add(const std::string& name, Role role = Role::None, SceneObject* parent = nullptr) {
        UIAnimation& panel = MakeSliding(Box(name, {200, 100}, parent), role);
        // Gives the panel its first frame, after which it is hidden and inactive.
        host.Step();
        return panel;
    }

    UIAnimation& AddShown(const std::string& name, Role role) {
        UIAnimation& panel = Add(name, role);
        panel.Show();
        // Long enough for the slide in, so the caller gets a panel at rest.
        host.Run(0.5);
        return panel;
    }
};

TEST_F(Panel, ShowHideAndShowInOneFrameEndShownWithTheCallbacksInOrder) {
    UIAnimation& panel = Add("Box", Role::Popup);
    panel.onStart.Subscribe(Note("start event"));
    panel.onShowCompleted.Subscribe(Note("shown event"));
    panel.onHideCompleted.Subscribe(
        [&] { notes.emplace_back(panel.Object().IsActive() ? "hidden event" : "too late"); });
    EXPECT_FALSE(panel.Object().IsActive());

    panel.Show(false, Note("start 1"), Note("shown 1"));
    // State, activity and the entry among the popups change within the call, before a frame has
    // passed.
    EXPECT_EQ(panel.state, State::IsAnimation);
    EXPECT_TRUE(panel.Object().IsActive());
    EXPECT_EQ(UIManager::listPopup().Find("Box"), &panel);
    panel.Hide(Note("hidden"));
    panel.Show(false, Note("start 2"), Note("shown 2"));
    host.Run(1.5);

    // All three requests play to their end although they were made in one frame. The callback
    // given to a call comes before the subscribed event of the same moment.
    EXPECT_THAT(notes, ElementsAre("start 1", "start event", "shown 1", "shown event", "hidden", "hidden event",
                                   "start 2", "start event", "shown 2", "shown event"));
    EXPECT_EQ(panel.state, State::IsShow);
    EXPECT_TRUE(host.IsVisible("Box"));
    EXPECT_EQ(panel.Object().AnchoredPosition(), Vec2(0));
}

TEST_F(Panel, TheLastRequestWinsInWhicheverFrameItComes) {
    UIAnimation& panel = Add("Box");
    // Tries the final Hide after 0 to 44 frames, so that it falls into the different phases of the
    // queue. The assertion ends the test at the first failure, as each pass relies on a panel that
    // the last one left hidden.
    for (int frames = 0; frames < 45; ++frames) {
        panel.Show();
        panel.Hide();
        panel.Show();
        host.Step(frames);
        panel.Hide();
        host.Run(1.5);
        ASSERT_EQ(panel.state, State::IsHide) << "after frame " << frames;
    }
}

TEST_F(Panel, ARequestMadeJustAsAnAnimationEndsDoesNotOvertakeOneThatWaits) {
    UIAnimation& panel = Add("Box");
    // When the first Show ends, its callback asks for Hide while the second Show still waits. That
    // Show must go first; if Hide overtook it, the panel would end up shown.
    panel.Show(false, {}, [&panel] { panel.Hide(); });
    panel.Show();
    host.Run(2);
    EXPECT_EQ(panel.state, State::IsHide);
}

TEST_F(Panel, ARequestForThePresentStateOnlyUpdatesTheBookkeeping) {
    UIAnimation& shown = AddShown("Shown", Role::Popup);
    // Hiding a hidden panel plays nothing and calls nothing back, yet it clears the name of the
    // popup on the screen. The Show below sets it again in the same way.
    Add("Hidden", Role::Popup).Hide(Note("hidden"));
    EXPECT_EQ(UIManager::Panels().screenPopupName, "");
    shown.Show(false, Note("start"), Note("shown"));
    EXPECT_EQ(UIManager::Panels().screenPopupName, "Shown");
    host.Run(1);
    EXPECT_THAT(notes, IsEmpty());
}

TEST_F(Panel, SlidesRunAtTimeScaleZeroAndFadesWait) {
    UIAnimation& sliding = Add("Sliding");
    UIAnimation& fading = Add("Fading");
    fading.animationIn = Type::FadeIn;
    fading.animationOut = Type::FadeOut;

    for (const State goal : {State::IsShow, State::IsHide}) {
        Time::SetScale(0);
        for (UIAnimation* panel : {&sliding, &fading}) goal == State::IsShow ? panel->Show() : panel->Hide();
        host.Run(1);
        EXPECT_EQ(sliding.state, goal);
        EXPECT_EQ(fading.state, State::IsAnimation);
        // At scale 0 the fade keeps its starting alpha, which is 0 on the way in and 1 on the way
        // out.
        EXPECT_EQ(fading.Group().alpha, goal == State::IsShow ? 0 : 1);

        // The fade gets its time back and must finish from where it stood.
        Time::SetScale(1);
        host.Run(0.5);
        EXPECT_EQ(fading.state, goal);
    }
    EXPECT_FALSE(fading.Object().IsActive());
}

TEST_F(Panel, SlidesFromJustBeyondTheScreenAndBackwardsFromWhereItLeaves) {
    Screen::Resize(540, 1100);
    UIAnimation& panel = Add("Page");
    // Half the screen plus half the panel: 550 + 50 = 600 upwards and 270 + 100 = 370 to the left.
    EXPECT_EQ(panel.GetPosition(UIAnimation::MovePosition::TopScreenEdge), Vec2(0, 600));
    EXPECT_EQ(panel.GetPosition(UIAnimation::MovePosition::LeftScreenEdge), Vec2(-370, 0));

    panel.soundOnStart = "sfx_click";
    panel.onStart.Subscribe(Note("start event"));
    panel.Show(true, Note("start"));
    // With the first argument true the panel enters from the right edge, and the start callback of
    // the call stays silent while onStart is still raised.
    EXPECT_EQ(panel.Object().AnchoredPosition(), Vec2(370, 0));
    host.Step();
    EXPECT_THAT(notes, ElementsAre("start event"));
    EXPECT_EQ(Playing("sfx_click"), 1);
}

TEST_F(Panel, ChildrenPlayAfterItAndTheLastOfThemCompletesIt) {
    UIAnimation& parent = AddShown("Parent", Role::None);
    UIAnimation& slow = Add("Slow", Role::None, &parent.Object());
    UIAnimation& quick = Add("Quick", Role::None, &parent.Object());
    UIAnimation& apart = Add("Apart", Role::None, &parent.Object());
    // Far longer than the waits below, so the parent would still be moving if it waited for this
    // child.
    slow.timeAnimationIn = 2;
    apart.dontPlayWithParent = true;
    parent.Hide();
    host.Run(1);

    parent.Show();
    host.Run(0.25);
    // The parent's own slide comes first, so its children have not started yet.
    EXPECT_EQ(quick.state, State::IsHide);
    host.Run(0.2);
    EXPECT_EQ(parent.state, State::IsAnimation);
    host.Run(0.25);
    // What counts is the last child in order that plays along, here Quick, and not the slowest:
    // Slow is still moving. Apart stays out and remains hidden.
    EXPECT_EQ(parent.state, State::IsShow);
    EXPECT_EQ(slow.state, State::IsAnimation);
    EXPECT_EQ(apart.state, State::IsHide);
}

TEST_F(Panel, WithoutAnAnimationTypeKeepsItsStateAndHoldsUpNoParent) {
    UIAnimation& parent = AddShown("Parent", Role::Popup);
    UIAnimation& child = Add("Child", Role::Popup, &parent.Object());
    // Without a type there is nothing to play, so the request is logged, its callback dropped and
    // the state kept. A parent that waited for this child would not finish hiding.
    child.animationIn = child.animationOut = Type::None;

    child.Show(false, {}, Note("shown"));
    EXPECT_EQ(child.state, State::IsHide);
    EXPECT_TRUE(host.HasLogged("[UIAnimaion] LeftScreenEdge not implemented! at Child"));
    parent.Hide(Note("hidden"));
    host.Run(0.5);
    EXPECT_THAT(notes, ElementsAre("hidden"));
    EXPECT_EQ(UIManager::listPopup().FirstNotHidden(), nullptr);
}

TEST_F(Panel, IsNeverLeftShownButInactive) {
    UIAnimation& reopened = AddShown("Reopened", Role::Popup);
    // The reopening comes from inside the hide's callback. Switching the object off at the end of
    // the hide must not undo it.
    reopened.Hide([&] { reopened.Show(); });
    // Calls Show without the frame that Add would grant, so the first frame must not hide the
    // panel again.
    MakeSliding(Box("ShownBeforeItsFirstFrame")).Show();
    host.Run(1);
    EXPECT_TRUE(host.IsVisible("Reopened"));
    EXPECT_TRUE(host.IsVisible("ShownBeforeItsFirstFrame"));
}

TEST_F(Panel, RequestsAreDroppedWhenThePanelOrTheRootIsGone) {
    UIAnimation& doomed = Add("Doomed", Role::Popup);
    doomed.Show(false, {}, Note("shown"));
    doomed.Hide(Note("hidden"));
    // Destroyed with one animation running and one request waiting; neither callback may come, and
    // the list must let go of the panel.
    doomed.Object().Destroy();
    host.Run(1);
    EXPECT_THAT(UIManager::listPopup().Panels(), IsEmpty());

    // From here on there is no manager to run animations, so Show has to log that and leave
    // without its start callback.
    root->Object().Destroy();
    Add("Orphan").Show(false, Note("start"));
    host.Run(1);
    EXPECT_TRUE(host.HasLogged("UIManager.instance NULL"));
    EXPECT_THAT(notes, IsEmpty());
}

TEST_F(Panel, HidingAllPopupsSparesOneThatIsAnimatingAndASecondOfTheSameName) {
    UIAnimation& first = AddShown("Twin", Role::Popup);
    UIAnimation& second = AddShown("Twin", Role::Popup);
    UIAnimation& entering = Add("Entering", Role::Popup);
    entering.Show();
    EXPECT_EQ(UIManager::listPopup().FirstNotHidden(), &first);

    // Hides the first of the twins. The second shares its name and is passed over, and the popup
    // still on its way in finishes as if nothing had been asked.
    UIManager::HideAllPopup();
    host.Run(1);
    EXPECT_EQ(first.state, State::IsHide);
    EXPECT_EQ(second.state, State::IsShow);
    EXPECT_EQ(entering.state, State::IsShow);
}

TEST_F(Panel, CountsAsMovingOnItsWayInAndOutUnlessItIsAToast) {
    struct Case {
        const char* name;
        Role role;
        bool isCounted;
    };
    for (const auto [name, role, isCounted] : {Case{"Page", Role::Navigation, true},
                                               {"Menu", Role::Menu, true},
                                               {"Popup", Role::Popup, true},
                                               {"Toast", Role::Toast, false},
                                               {"Part", Role::None, false}}) {
        UIAnimation& panel = Add(name, role);
        for (const bool isShown : {true, false}) {
            isShown ? panel.Show() : panel.Hide();
            host.Step();
            // Makes sure that the panel is really moving, or an uncounted role would pass without
            // proving anything.
            ASSERT_EQ(panel.state, State::IsAnimation);
            EXPECT_EQ(UIManager::Panels().IsAnyMoving(), isCounted) << name << (isShown ? " on its way in" : " out");
            host.Run(0.5);
            EXPECT_FALSE(UIManager::Panels().IsAnyMoving()) << name;
        }
    }
}

TEST_F(Panel, TheResetTakesAFrameForEachEntryOfARegistryInUseAndSparesToasts) {
    AddShown("OldPage", Role::Navigation).Hide();
    AddShown("Popup", Role::Popup).Hide();
    const UIAnimation& page = AddShown("Page", Role::Navigation);
    const UIAnimation& menu = AddShown("Menu", Role::Menu);
    const UIAnimation& toast = AddShown("Toast", Role::Toast);

    const TaskHandle reset = root->StartTask(UIManager::DoResetAllUIAnimation());
    // Navigation holds two entries, one of them already hidden, and Menu holds one, which makes
    // three frames. The popup registry has nothing shown and costs none, so the task still runs
    // after two.
    host.Step(2);
    EXPECT_TRUE(reset.IsRunning());
    host.Step();
    EXPECT_FALSE(reset.IsRunning());
    host.Run(0.5);
    EXPECT_EQ(page.state, State::IsHide);
    EXPECT_EQ(menu.state, State::IsHide);
    EXPECT_EQ(toast.state, State::IsShow);
}

}  // namespace
