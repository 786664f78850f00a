/*
 * Tests the test support itself: how the host waits for a control, and which faults FindTextFaults
 * reports. Both judge what a player could see or reach, so objects that are covered, inactive or
 * off the screen matter as much as the ones in front.
 */
#include "controls_fixture.h"
#include "engine/controls/button.h"
#include "engine/controls/image.h"
#include "engine/controls/text.h"
#include "engine/tween/tween.h"
#include "support/text_faults.h"

namespace {

using testing::HasSubstr;

class Rig : public ControlsFixture {
protected:
    void AddText(std::string name, std::string text, Vec2 size, Vec2 position) {
        Box(*canvas, std::move(name), size, position).Add<Text>().text = std::move(text);
    }
};

TEST_F(Rig, WaitsUntilAControlIsUncoveredAndSaysWhatCoversIt) {
    // An inactive namesake comes first, so the search must pass over it to the active one.
    Box(*canvas, "Ok", {100, 50}).SetActive(false);
    SceneObject& ok = Box(*canvas, "Ok", {100, 50});
    ok.Add<Button>();
    ok.AddChild("Label").Add<Text>().text = "<b>Fine</b>";
    SceneObject& overlay = Box(*canvas, "Overlay", {540, 960});
    overlay.Add<Image>();

    // Visible is less than reachable: the control counts as visible under the overlay, but waiting
    // for it fails and names what covers it.
    EXPECT_TRUE(host.IsVisible("Ok"));
    EXPECT_THAT([&] { host.WaitFor("Ok", 1); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("Canvas/Overlay")));
    EXPECT_THROW(host.WaitFor("Label", 1), std::runtime_error);

    Tweens::MoveAnchoredY(overlay, 960, 1);
    EXPECT_EQ(host.WaitFor("Ok").Text(), "Fine");
    // The wait may return while the overlay is still moving, so the rest of its way is given time.
    host.Run(1);
    EXPECT_FALSE(host.IsVisible("Overlay"));
}

TEST_F(Rig, FindsBrokenTextsAndNoOthers) {
    AddText("Behind", "Under a panel", {300, 30}, {0, 0});
    Box(*canvas, "Panel", {400, 100}).Add<Image>();
    AddText("Sound", "On the panel", {300, 30}, {0, 0});
    AddText("Close", "Boxes may overlap", {300, 60}, {0, -22});
    AddText("Away", "Far too long, but out of sight", {30, 30}, {0, 2000});
    // The panel hides "Behind", which therefore doesn't collide with "Sound". The box of "Close"
    // overlaps that of "Sound" by 23 units, but their letters don't touch.
    EXPECT_THAT(FindTextFaults(), testing::IsEmpty());

    AddText("Long", "Far too long for this", {60, 30}, {0, 200});
    AddText("Edge", "Over the edge", {300, 30}, {250, 300});
    // This code point is unassigned in Unicode, so no glyph is to be expected for it.
    AddText("Odd", "\u0378", {100, 30}, {0, 400});
    AddText("Twin", "On top", {300, 30}, {0, 4});
    EXPECT_THAT(FindTextFaults(),
                testing::UnorderedElementsAre(HasSubstr("this\" overflows"), HasSubstr("edge\" is cut"),
                                              HasSubstr("glyph"), HasSubstr("overlaps Canvas/Twin")));
}

}  // namespace
