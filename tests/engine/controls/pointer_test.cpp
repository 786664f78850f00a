/*
 * Sends pointer events to buttons, toggles and sliders and checks which object reacts, in what
 * order and how it then looks. Most tests collect callbacks as strings in clicks, so one
 * comparison covers both which callbacks ran and their order. Events are queued through the host
 * and take effect as frames run, while HitTest is asked directly and needs no frame.
 */
#include "controls_fixture.h"
#include "engine/controls/button.h"
#include "engine/controls/hit_test.h"
#include "engine/controls/image.h"
#include "engine/controls/slider.h"
#include "engine/controls/toggle.h"

namespace {

using testing::ElementsAre;

class Pointer : public ControlsFixture {
protected:
    Button& AddButton(SceneObject& parent, const std::string& name, Vec2 position = {}) {
        auto& button = Box(parent, name, {100, 100}, position).Add<Button>();
        // The name is captured by value, since the callback outlives this call's argument.
        button.onClick.Subscribe([this, name] { clicks.push_back(name); });
        return button;
    }

    std::vector<std::string> clicks;
};

TEST_F(Pointer, HitsTheTopMostObjectThatGroupsClipsAndScalesLeave) {
    auto& upperCanvas = SceneObject::Create("Upper").Add<Canvas>();
    SceneObject& panel = Box(upperCanvas.Object(), "Panel", {20, 20});
    auto& group = panel.Add<CanvasGroup>();
    auto& clip = panel.Add<ClipRect>();
    // Clipping starts switched off, so that the cover can be hit where it sticks out of its much
    // smaller panel.
    clip.SetEnabled(false);
    auto& cover = Box(panel, "Cover", {100, 100}).Add<Image>();
    AddButton(*canvas, "Earlier");
    AddButton(*canvas, "Later");

    // Sets one value, asks what lies at (30, 0) and puts the old value back, so the cases don't
    // affect one another. The point must hit something, as the result is dereferenced; the two
    // buttons below see to that.
    const auto hitWith = [](auto& setting, auto value) {
        const auto before = std::exchange(setting, value);
        const std::string name = HitTest::ObjectAt({30, 0})->name;
        setting = before;
        return name;
    };
    // A fully transparent group still catches the pointer; only blocksPointer lets it through.
    EXPECT_EQ(hitWith(group.alpha, 0.0f), "Cover");
    EXPECT_EQ(hitWith(upperCanvas.sortingOrder, -1), "Later");
    EXPECT_EQ(hitWith(group.blocksPointer, false), "Later");
    EXPECT_EQ(hitWith(cover.blocksPointer, false), "Later");

    clip.SetEnabled(true);
    // The panel reaches 10 units from the middle, so x 30 is now clipped away while x 5 still hits
    // the cover.
    EXPECT_EQ(HitTest::ObjectAt({30, 0})->name, "Later");
    EXPECT_EQ(HitTest::ObjectAt({5, 0})->name, "Cover");
    panel.SetLocalScale(0);
    // A panel scaled to zero must not count as hit by a point that lies outside everything.
    EXPECT_EQ(HitTest::ObjectAt({200, 200}), nullptr);
}

TEST_F(Pointer, ClicksWhatIsPressedAndReleasedEvenSeveralTimesInOneFrame) {
    Box(AddButton(*canvas, "Left", {-100, 0}).Object(), "Badge", {20, 20}, {0, 70}).Add<Image>();
    AddButton(*canvas, "Right", {100, 0});
    OnAnyClick().Subscribe([&](Selectable&) { clicks.push_back("sound"); });

    // The badge sticks out above its button. Pressing the one and releasing on the other still
    // clicks, because both belong to the same button.
    host.PointerDown({-100, 70});
    host.PointerUp({-120, 0});
    host.PointerDown({-100, 0});
    // Pressed on one button and released on the other, this clicks neither.
    host.PointerUp({100, 0});
    // A press whose release never comes.
    host.PointerDown({100, 0});
    ClickAt({100, 0});
    // The subscriber to any click hears of it before the button's own, so "sound" comes first in
    // both pairs.
    EXPECT_THAT(clicks, ElementsAre("sound", "Left", "sound", "Right"));
}

TEST_F(Pointer, ASwitchedOffButtonSwallowsTheClick) {
    AddButton(*canvas, "Behind");
    SceneObject& panel = Box(*canvas, "Panel", {});
    Button& button = AddButton(panel, "Front");

    button.interactable = false;
    ClickAt({0, 0});
    button.interactable = true;
    panel.Add<CanvasGroup>().interactable = false;
    ClickAt({0, 0});
    // The front button still takes the pointer when it or its group is not interactable, so the
    // one behind hears nothing either.
    EXPECT_THAT(clicks, ElementsAre());
    EXPECT_TRUE(host.ClickableControls().empty());
}

TEST_F(Pointer, AButtonMayDestroyItselfWhenClicked) {
    AddButton(*canvas, "Behind");
    Button& button = AddButton(*canvas, "Once");
    button.Object().Add<Image>();
    // This subscriber runs after the one from AddButton, so the click is noted before the object
    // is destroyed.
    button.onClick.Subscribe([&] { button.Object().Destroy(); });
    host.WaitFor("Once").Hover();

    host.PointerDown({0, 0});
    host.PointerUp({0, 0});
    // The button is gone by the time of the second click, which therefore reaches the one behind.
    ClickAt({0, 0});
    // Drawing once more shows that the hovered image's end leaves nothing behind that the renderer
    // trips over.
    host.CaptureScreen();
    EXPECT_THAT(clicks, ElementsAre("Once", "Behind"));
}

TEST_F(Pointer, HoverAndPressShowWithoutTouchingTheObject) {
    Button& button = AddButton(*canvas, "Button");
    auto& plate = button.Object().Add<Image>();
    plate.color = Color::Rgb(0x808080);
    const auto shade = [&] {
        // Gives the change of shade time to finish before the middle pixel is read.
        host.Run(0.3);
        const Picture picture = host.CaptureScreen();
        return picture.At(picture.Width() / 2, picture.Height() / 2).r;
    };

    host.PointerMove({0, 0});
    EXPECT_GT(shade(), 0x80);
    host.PointerDown({0, 0});
    EXPECT_LT(shade(), 0x80);
    // The feedback is applied while drawing, so the colour and scale that other code sets stay as
    // they were.
    EXPECT_EQ(plate.color, Color::Rgb(0x808080));
    EXPECT_EQ(button.Object().LocalScale(), Vec3(1));

    // The release happens while the button is inactive, so it must come back neither pressed nor
    // hovered.
    button.Object().SetActive(false);
    host.PointerUp({200, 0});
    host.Step();
    button.Object().SetActive(true);
    EXPECT_EQ(shade(), 0x80);
}

TEST_F(Pointer, AGroupKeepsOneToggleOn) {
    auto& group = canvas->Add<ToggleGroup>();
    for (const std::string name : {"A", "B"}) {
        auto& toggle = Box(*canvas, name, {50, 50}, {name == "A" ? -50 : 50, 0}).Add<Toggle>();
        toggle.checkmark = Box(toggle.Object(), "Mark", {10, 10});
        toggle.SetGroup(&group);
        toggle.onValueChanged.Subscribe([this, name](bool on) { clicks.push_back(name + (on ? " on" : " off")); });
    }

    for (const char* name : {"A", "B", "B"}) host.WaitFor(name).Click();
    // The group switches A off before B reports on. The second click on B changes nothing, so no
    // callback runs.
    EXPECT_THAT(clicks, ElementsAre("A on", "A off", "B on"));
    EXPECT_FALSE(host.IsVisible("A/Mark"));
    EXPECT_TRUE(host.IsVisible("B/Mark"));

    group.allowSwitchOff = true;
    host.WaitFor("B").Click();
    EXPECT_EQ(clicks.back(), "B off");
}

TEST_F(Pointer, ASliderFollowsInEachDirection) {
    auto& slider = Box(*canvas, "Slider", {200, 200}).Add<Slider>();
    slider.fill = slider.Object().AddChild("Fill");
    slider.handle = Box(slider.Object(), "Handle", {20, 20});
    slider.minValue = 10;
    slider.maxValue = 20;
    slider.wholeNumbers = true;

    using enum Slider::Direction;
    // The drag ends at (63, -300). From left to right that is a share of 0.815, or 18.15, rounded
    // to 18; the handle then sits at 60, the place of 18 and not of the pointer. Vertically the
    // point lies beyond the end and is clamped.
    const struct {
        Slider::Direction direction;
        float value;
        Vec2 handle;
        Vec2 fillSize;
    } cases[] = {{LeftToRight, 18, {60, 0}, {160, 200}},
                 {RightToLeft, 12, {60, 0}, {40, 200}},
                 {BottomToTop, 10, {0, -100}, {200, 0}},
                 {TopToBottom, 20, {0, -100}, {200, 200}}};
    for (const auto& each : cases) {
        slider.direction = each.direction;
        host.WaitFor("Slider").Drag({63, -300});
        EXPECT_EQ(slider.Value(), each.value);
        EXPECT_LT(glm::distance(Vec2(slider.handle->Position()), each.handle), 0.01f);
        EXPECT_LT(glm::distance(slider.fill->Size(), each.fillSize), 0.01f);
    }

    std::vector<float> heard;
    slider.onValueChanged.Subscribe([&](float value) { heard.push_back(value); });
    // The slider stands at 20 from the last case. So 99 is clamped to 20 and goes unheard, 14.2
    // gives 14, 13.9 rounds to the same 14, and NAN falls back to the minimum.
    for (const float value : {99.0f, 14.2f, 13.9f, NAN}) slider.SetValue(value);
    EXPECT_THAT(heard, ElementsAre(14, 10));
}

}  // namespace
