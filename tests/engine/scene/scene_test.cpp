/*
 * Runs small scenes on a headless host and checks the order of component callbacks, destruction
 * from within running code, scene loading, rectangle layout and frame time smoothing. Probes
 * append labelled notes to a list owned by the fixture, and tests compare that list after stepping
 * the host. Objects are created either in a launch callback or once Launch has returned. Taking
 * the list also empties it, so the next expectation covers just the calls made since.
 */
#include <gmock/gmock.h>

#include "engine/frame_time.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/single_instance.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "support/headless_host.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Calls = std::vector<std::string>;

class Probe : public Component, public SingleInstance<Probe> {
public:
    explicit Probe(Calls& calls) : calls(calls) {}

    std::string label;
    Action onUpdate;

private:
    void Note(const char* call) { calls.push_back(label + call); }

    void OnCreate() override {
        BecomeInstance();
        Note("create");
    }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override {
        Note("update");
        Call(onUpdate);
    }
    void OnAfterUpdate() override { Note("after"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnAppPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnAppQuit() override { Note("quit"); }

    Calls& calls;
};

// The plain reference is used after Destroy, so the object has to stay readable until this stretch
// of the task ends. Its owner is gone by the second wait, which therefore must not return: "ran
// on" would betray a task that outlived its object.
Task DestroyAfterAFrame(Ref<SceneObject> object, Calls* calls) {
    co_await NextFrame;
    SceneObject& self = *object;
    self.Destroy();
    calls->push_back("still readable: " + self.name);
    co_await NextFrame;
    calls->emplace_back("ran on");
}

class Scene : public testing::Test {
protected:
    Probe& AddProbe(const std::string& label, SceneObject* parent = nullptr) {
        auto& probe = SceneObject::Create("Probe", parent).Add<Probe>(calls);
        // The label is set after Add has returned, yet the first test expects "a create", so
        // OnCreate of a scene being launched has to come later than this.
        probe.label = label;
        return probe;
    }

    Calls TakeCalls() { return std::exchange(calls, {}); }

    // Declared ahead of the host and so destroyed after it, because probes keep a reference to
    // this list.
    Calls calls;
    HeadlessHost host;
};

TEST_F(Scene, CreatesEveryComponentWithItsSettingsBeforeAnyStarts) {
    host.Launch([this] {
        AddProbe("a ");
        // A hidden object still gets its create call, but no enable, start, update, pause or quit.
        AddProbe("hidden ").Object().SetActive(false);
        AddProbe("b ");
    });
    EXPECT_THAT(TakeCalls(), ElementsAre("a create", "hidden create", "b create", "a enable", "b enable"));

    host.Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("a start", "b start", "a update", "b update", "a after", "b after"));

    host.Engine().SetPaused(true);
    // The repeated pause changes nothing and must not produce a second "pause".
    host.Engine().SetPaused(true);
    host.Engine().Quit();
    EXPECT_THAT(TakeCalls(), ElementsAre("a pause", "b pause", "a quit", "b quit"));
}

TEST_F(Scene, AComponentFollowsItsAncestorsAndKeepsItsPlaceInTheOrder) {
    host.Launch();
    SceneObject& parent = SceneObject::Create("Parent");
    AddProbe("a ", &parent.AddChild("Middle"));
    AddProbe("b ");
    host.Step();
    TakeCalls();

    // The probe sits two levels below, so the change has to travel through Middle to reach it.
    parent.SetActive(false);
    host.Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("a disable", "b update", "b after"));

    parent.SetActive(true);
    host.Step();
    // There is no second "a start", and a updates ahead of b again although it was enabled later.
    EXPECT_THAT(TakeCalls(), ElementsAre("a enable", "a update", "b update", "a after", "b after"));
}

TEST_F(Scene, AnObjectMayDestroyItselfFromItsOwnUpdateTaskTweenOrEvent) {
    host.Launch();
    std::vector<Ref<Probe>> probes;
    for (int i = 0; i < 4; ++i) probes.emplace_back(AddProbe(""));
    // The inner closure copies the Ref, so it depends on neither the vector nor the index once it
    // is made.
    const auto destroy = [&probes](int i) { return [probe = probes[i]] { probe->Object().Destroy(); }; };
    Calls fromTask;

    probes[0]->onUpdate = destroy(0);
    probes[1]->StartTask(DestroyAfterAFrame(probes[1]->Object(), &fromTask));
    // The run below lasts two seconds, longer than this tween, so one that survived its object
    // would reach the failing callback.
    Tweens::Scale(probes[2]->Object(), 2, 1).OnUpdate(destroy(2)).OnComplete([] { FAIL(); });
    Event<> event;
    event.Subscribe(*probes[3], destroy(3));
    // The first handler destroys the owner in the middle of Raise, and the event must then skip
    // this one.
    event.Subscribe(*probes[3], [] { FAIL(); });
    event.Raise();
    host.Run(2);

    for (const auto& probe : probes) EXPECT_FALSE(probe);
    EXPECT_EQ(Probe::instance(), nullptr);
    EXPECT_THAT(fromTask, ElementsAre("still readable: Probe"));
    EXPECT_EQ(std::ranges::count(calls, "destroy"), 4);
    EXPECT_EQ(Shared<SceneGraph>().CountObjects(), 0);
    EXPECT_THAT(host.errors, IsEmpty());
}

TEST_F(Scene, AFailureCostsOneCallAndNotTheFrame) {
    host.Launch();
    // Dereferencing the empty Ref throws inside OnUpdate. Only that call is lost: the same probe
    // still gets its "after".
    AddProbe("a ").onUpdate = [] { Ref<SceneObject>()->SetActive(true); };
    AddProbe("b ");
    host.Step();
    EXPECT_THAT(calls, testing::IsSupersetOf({"b update", "a after"}));
    EXPECT_THAT(host.errors, ElementsAre(testing::StartsWith("Unhandled failure in Probe")));
}

TEST_F(Scene, LoadsTheNextSceneBehindTheFirstAndSparesWhatIsKept) {
    const auto splash = [] {
        SceneObject::Create("Splash");
        Scenes::KeepAcrossScenes(SceneObject::Create("Service"));
    };
    host.Launch({splash, [] { SceneObject::Create("Main"); }});
    const auto load = Scenes::LoadInBackground(1, Scenes::LoadMode::Single);
    // One step is not enough to replace the scene, so Splash must still be found while the load is
    // under way.
    host.Step();
    EXPECT_NO_THROW(host.Find("Splash"));

    host.RunUntil([&] { return load->isDone; });
    EXPECT_NO_THROW(host.Find("Main"));
    EXPECT_NO_THROW(host.Find("Service"));
    EXPECT_ANY_THROW(host.Find("Splash"));
}

TEST_F(Scene, RectanglesAndPositionsFollowTheirParents) {
    host.Launch();
    SceneObject& panel = SceneObject::Create("Panel");
    panel.SetSize({200, 100});
    SceneObject& bar = panel.AddChild("Bar");
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0.5f, 1});
    // The bar is 200 - 20 = 180 wide and hangs 30 down from the panel's top edge at y 50. Its
    // lower right corner, where the dot is anchored, is therefore at (90, 20).
    bar.SetSizeDelta({-20, 30});
    SceneObject& dot = bar.AddChild("Dot");
    dot.SetAnchors({1, 0}, {1, 0});
    EXPECT_EQ(dot.Position(), Vec3(90, 20, 0));

    panel.SetSize({400, 100});
    EXPECT_EQ(dot.Position(), Vec3(190, 20, 0));

    panel.SetLocalRotation(90);
    panel.SetLocalScale(2);
    // Keeps the place in the world: (190, 20) doubled is (380, 40), and a quarter turn makes it
    // (-40, 380).
    dot.SetParent(nullptr, true);
    EXPECT_LT(glm::distance(dot.Position(), Vec3(-40, 380, 0)), 0.001f);
    EXPECT_FLOAT_EQ(dot.Rotation(), 90);
    // The bar is a child of the panel, so this would close a loop.
    EXPECT_ANY_THROW(panel.SetParent(&bar));
}

TEST_F(Scene, SmoothedFrameTimeIsSteadierAndSumsToTheTrueTime) {
    host.Launch();
    double smoothed = 0;
    for (int frame = 0; frame < 6000; ++frame) {
        const bool stalls = frame % 1000 == 999;
        host.StepBy(stalls ? 0.4 : frame % 2 == 0 ? 0.0155 : 0.0178);
        smoothed += Time::SmoothDelta();
        // The smoothed sum may stray from the clock by about 2 ms at most, even across the 0.4 s
        // stalls.
        ASSERT_NEAR(smoothed, Time::Now(), 0.0021);
        if (frame == 500) {
            EXPECT_NEAR(Time::SmoothDelta(), 1.0 / 60, 0.0004);
        }
    }
}

}  // namespace
