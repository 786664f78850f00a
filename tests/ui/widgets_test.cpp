/*
 * Puts single widgets into a running scene and checks what they show, store and call back. Most
 * tests launch the fixture's game, add the widget with the parts it refers to, and then act
 * through the widget's own functions or through clicks found by object name. Timed effects are
 * read shortly before and shortly after the moment they should end. Callbacks write into `notes`,
 * which shows both whether and how often they ran.
 */
#include "data/game_state.h"
#include "engine/controls/button.h"
#include "engine/controls/image.h"
#include "engine/controls/slider.h"
#include "engine/controls/text.h"
#include "ui/accent/ui_accent_color.h"
#include "ui/messages/item_unlocked_helper.h"
#include "ui/messages/perfect_toast.h"
#include "ui/messages/ui_mes_box.h"
#include "ui/ui_fixture.h"
#include "ui/widgets/ui_show_validate.h"
#include "ui/widgets/ui_slider.h"
#include "ui/widgets/ui_toggle.h"
#include "ui/widgets/ui_toggle_group.h"

namespace {

using testing::ElementsAre;

class Widget : public UiFixture {
protected:
    // Works for `Launch` and `Relaunch` alike: each run builds a new slider and points `slider` at
    // it, so a test must not keep the old one across a relaunch.
    Action WithSlider(bool autoSave) {
        return [this, autoSave] {
            SceneObject& object = Box("VolumeSlider");
            object.Add<Slider>();
            slider = object.Add<UISlider>();
            slider->sliderValue = Box("Value").Add<Text>();
            slider->scaleValue = 100;
            slider->nameValue = " ms";
            slider->autoSave = autoSave;
        };
    }

    // Call it after `Launch`, since it needs the canvas. The 40 is how far the praise has risen at
    // its end.
    Text& AddPraise() {
        SceneObject& object = Box("Praise");
        auto& text = object.Add<Text>();
        object.Add<PerfectToast>().maxTranY = 40;
        return text;
    }

    Ref<UISlider> slider;
};

TEST_F(Widget, ASliderShowsWhatItIsGivenAndGivesWhatItShows) {
    Launch(WithSlider(false));
    // Scaled values are divided by `scaleValue`: 7.5 / 100 = 0.075.
    slider->SetValueScaled(7.5f);
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.075f);
    EXPECT_EQ(slider->sliderValue->text, "7.5ms");

    // The click lands in the middle, which is 0.5 or 50 scaled.
    host.WaitFor("VolumeSlider").Click();
    EXPECT_FLOAT_EQ(slider->ScaleValue(), 50);
    EXPECT_EQ(slider->sliderValue->text, "50.0ms");
}

TEST_F(Widget, ASelfSavingSliderComesBackWhereItWasLeft) {
    Launch(WithSlider(true));
    // Set on the inner slider, as a player's drag would, so `UISlider` has to notice the change by
    // itself.
    slider->slider->SetValue(0.4f);
    slider->Object().SetActive(false);
    Relaunch(WithSlider(true));
    EXPECT_EQ(slider->GetValue(), 0.4f);
}

TEST_F(Widget, ASliderAnimatesLongerAtAHigherQualityAndJumpsAtTheLowest) {
    Launch(WithSlider(false));
    UIManager::SetGraphicQuality(UIManager::Quality::High);
    // At High the 0.5 s given stretches to about four times as much: not yet there after 1.9 s,
    // there after 2.1 s.
    slider->SetValueAnimation(0.8f, 0.5f);
    host.Run(1.9);
    EXPECT_LT(slider->GetValue(), 0.8f);
    host.Run(0.2);
    EXPECT_EQ(slider->sliderValue->text, "80 ms");

    UIManager::SetGraphicQuality(UIManager::Quality::Low);
    slider->SetValueAnimation(0.25f, 0.5f);
    // No frame has run since the call, so at Low the value is set at once.
    EXPECT_EQ(slider->GetValue(), 0.25f);
}

TEST_F(Widget, ATabBarSwitchesOneTabOnWithItsElements) {
    Ref<UIToggleGroup> bar;
    Ref<UIToggle> last;
    Launch([&] {
        bar = Box("Tabs").Add<UIToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            SceneObject& tab = Box("Tab", {100, 40}, &bar->Object());
            tab.Add<Toggle>();
            // Nothing assigns `textContent`; the toggle finds this label itself, so the label has
            // to be a child of the tab.
            tab.AddChild("Label").Add<Text>();
            last = tab.Add<UIToggle>();
        }
        last->alphaIsOff = 0.3f;
        // The null entry checks that a gap in the list is passed over.
        last->elementsAlphaIsOff = {Box("Faded"), nullptr};
        // Zero does not merely fade the element: it is switched off while the tab is on.
        last->alphaIsOn = 0;
        last->elementsAlphaIsOn = {Box("HiddenWhileOn")};
        last->onToggleIsOn.Subscribe(Note("on"));
    });
    bar->IsOn(-1);
    bar->UpdateTextContent({"a", "b", "c"});
    EXPECT_EQ(last->textContent->text, "c");

    // On first and then off again, so that both looks of the last tab are seen after a change.
    for (const int index : {2, 0}) {
        bar->IsOn(index);
        const bool isOn = index == 2;
        EXPECT_EQ(host.Find("Faded").Get<CanvasGroup>()->alpha, isOn ? 1 : 0.3f);
        EXPECT_EQ(host.Find("HiddenWhileOn").IsActive(), !isOn);
        EXPECT_EQ(last->textContent->color, isOn ? last->colorIsOn : last->colorIsOff);
    }
    for (const int index : {1, 3}) bar->SetCurrentTab(index);
    EXPECT_EQ(bar->currentIndex, 0);
    // Once only: switching the tab off does not call `onToggleIsOn`.
    EXPECT_THAT(notes, ElementsAre("on"));
}

TEST_F(Widget, PraisePopsHoldsAndRisesAwayAndASecondOnePopsAtFullStrength) {
    Launch();
    Text& text = AddPraise();
    PerfectToast::Show("Nice", 1.5f);
    // Still invisible, as no frame has run since the call.
    EXPECT_EQ(text.color.a, 0);
    host.Run(0.5);
    EXPECT_EQ(text.Object().LocalScale().x, 0.5f);

    // Comes while the first praise is still up and starts the pop afresh, with its own 1.5 s: full
    // strength at 1.25 s, faded and risen at 1.55 s.
    PerfectToast::Show("Great", 1.5f);
    EXPECT_EQ(text.Object().LocalScale().x, 0.65f);
    host.Run(1.25);
    EXPECT_EQ(text.color.a, 1);
    host.Run(0.3);
    EXPECT_EQ(text.color.a, 0);
    EXPECT_EQ(text.Object().AnchoredPosition().y, 40);
}

TEST_F(Widget, AWaitingPraiseKeepsOthersOutUntilItHasFaded) {
    Launch();
    Text& text = AddPraise();
    // The last argument makes this praise keep others out, so the call right after it changes
    // nothing. After 1.1 s its one second is over and the next is let in.
    PerfectToast::Show("Star", 1, true);
    PerfectToast::Show("", 0);
    EXPECT_EQ(text.text, "Star");
    host.Run(1.1);
    PerfectToast::Show("Nice", 1);
    EXPECT_EQ(text.text, "Nice");
}

TEST_F(Widget, TheUnlockPanelForgetsItsLastOffer) {
    Launch();
    auto& panel = Box("Unlocked").Add<ItemUnlockedHelper>();
    panel.icon = panel.Object().Add<Image>();
    panel.button = panel.Object().Add<Button>();
    panel.title = Box("Title").Add<Text>();
    panel.description = Box("Description").Add<Text>();
    panel.defaultSprite = Sprite::FromPicture(Picture(1, 1));

    // The panel takes functions that return text. The inner one holds its own copy of the string,
    // so it can be called after the argument is gone.
    const auto text = [](std::string value) { return [value] { return value; }; };
    panel.Show(text("Avatar"), text("Play with me"), Sprite::FromPicture(Picture(2, 2)), Note("avatar"));
    // Shown over the first offer without hiding it. The click must run only the new action, and
    // the absent sprite must give way to the default instead of leaving the avatar's.
    panel.Show(text("Song"), text(""), {}, Note("song"));
    host.WaitFor("Unlocked").Click();
    EXPECT_THAT(notes, ElementsAre("song"));
    EXPECT_EQ(panel.icon->sprite, panel.defaultSprite);
    EXPECT_FALSE(panel.description->Object().IsActive());
}

TEST_F(Widget, TheMessageBoxRunsAButtonsActionOnceItHasHidden) {
    Launch();
    SceneObject& object = Box("Box");
    MakeSliding(object);
    auto& box = object.Add<UIMesBox>();
    for (Ref<Text>* text : {&box.title, &box.messages, &box.note, &box.rightButtonContent, &box.leftButtonContent}) {
        *text = object.AddChild("Text").Add<Text>();
    }
    for (Ref<Button>* button : {&box.leftButton, &box.closeButton, &box.watchAdsToUnlockButton}) {
        *button = object.AddChild("Button").Add<Button>();
    }
    // Has a name and a size of its own, so that the click can find it among the buttons.
    box.rightButton = Box("Right", {80, 40}, &object).Add<Button>();

    box.Unlock(" Waltz ", true, 2);
    // The name is trimmed and put in capitals, and the 2 becomes the number of stars.
    EXPECT_EQ(box.messages->text, "You must get 2 stars of\n\n<size=8>\"WALTZ\"</size>\n\nto unlock it");
    box.Show("Sure?", "", "", "Yes", Note("yes"), "No", Note("no"), false, {});
    host.WaitFor("Right").Click();
    // The action does not run with the click, so wait for its note. The panel is already hidden
    // when the note arrives, which shows the order.
    host.RunUntil([this] { return !notes.empty(); }, 1);
    EXPECT_EQ(UIMesBox::anim()->state, State::IsHide);
    EXPECT_THAT(notes, ElementsAre("yes"));
}

TEST_F(Widget, AStarGateTakesMoreThanItsCount) {
    Launch();
    GameState::Player().stages = {std::make_shared<Stage>()};
    GameState::Player().stages[0]->rank = 3;
    auto& gate = Box("Gate").Add<UiShowValidate>();
    // The player has 3 stars. A count of 3 closes the gate, as an equal number is not enough, and
    // 2 must open it again from its inactive state.
    for (const int count : {3, 2}) {
        gate.CheckStar(count);
        EXPECT_EQ(gate.Object().IsActive(), count == 2);
    }
}

TEST_F(Widget, AccentedElementsFollowTheAccent) {
    Launch();
    SceneObject::Create("Accent").Add<ColorHelper>().accentColor = Color::Black(0);
    // A fully transparent black counts as no accent, so a red is used instead. The 255 becomes the
    // FF at the end.
    EXPECT_EQ(ColorHelper::AccentToString("5", 255), "<color=#C80A00FF>5</color>");

    auto& text = Box("Label").Add<Text>();
    auto& image = Box("Disc").Add<Image>();
    const auto& effect = image.Object().Add<GradientEffect>();
    // 51 / 255 = 0.2, the opacity expected of the label below.
    text.Object().Add<UIAccentColor>().alpha = 51;
    image.Object().Add<UIAccentColor>();
    host.Step();
    // The label is already registered through its component. This second entry with 255 must not
    // replace the 0.2.
    ColorHelper::Add(&text, 255);

    const Gradient sunset = Gradient::Between(Color::Rgb(0xFF5A7A), Color::Rgb(0xFFC15E));
    ColorHelper::SetAccentGradient(sunset);
    ColorHelper::SetAccentColor(Color::Rgb(0x0080FF));
    // No accent again, so the blue set before it stays.
    ColorHelper::SetAccentColor(Color::Black(0));
    EXPECT_EQ(text.color, Color::Rgb(0x0080FF, 0.2f));
    // An element with a gradient is kept white, so that the accent colour does not tint the
    // gradient.
    EXPECT_EQ(image.color, Color::White());
    EXPECT_EQ(effect.gradient, sunset);
}

}  // namespace
