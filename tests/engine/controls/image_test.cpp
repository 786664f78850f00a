/*
 * Checks fills and rings by reading pixels from a captured screen. The image is 100 units wide
 * around the middle of the canvas, so probed points are canvas units around zero with y upwards.
 * PixelAt maps a point to a pixel, and LitQuarters folds four of them into a string to compare.
 */
#include "engine/controls/image.h"

#include "controls_fixture.h"
#include "engine/screen.h"

namespace {

class Images : public ControlsFixture {
protected:
    Pixel PixelAt(Vec2 point) {
        // The capture starts at the viewport's corner, so that corner's place in the window is
        // taken off.
        const Vec2 pixel = Screen::CanvasToWindow(point) - Screen::Viewport().min;
        return host.CaptureScreen().At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    // Top right, bottom right, bottom left, top left.
    std::string LitQuarters() {
        std::string lit;
        for (const Vec2 point : {Vec2(25, 25), Vec2(25, -25), Vec2(-25, -25), Vec2(-25, 25)}) {
            lit += PixelAt(point).r > 128 ? '#' : '.';
        }
        return lit;
    }

    Image& image = Box(*canvas, "Image", {100, 100}).Add<Image>();
};

TEST_F(Images, FillFromTheRightEnd) {
    using enum Image::Fill;
    // Half a horizontal fill gives "..##", the two left quarters; reversed it gives the right
    // ones. A negative amount lights nothing.
    const struct {
        Image::Fill fill;
        float amount;
        bool isReversed;
        std::string lit;
    } cases[] = {{Horizontal, 0.5f, false, "..##"},  {Horizontal, 0.5f, true, "##.."}, {Vertical, 0.5f, false, ".##."},
                 {Horizontal, -0.1f, false, "...."}, {Radial, 0.75f, false, "###."},   {Radial, 0.25f, true, "...#"}};
    for (const Sprite& sprite : {Sprite(), Sprite::FromPicture(Picture(8, 8, {255, 255, 255, 255}))}) {
        for (const auto& each : cases) {
            if (sprite && each.fill == Radial) continue;
            image.sprite = sprite;
            image.fill = each.fill;
            image.fillAmount = each.amount;
            image.fillReversed = each.isReversed;
            EXPECT_EQ(LitQuarters(), each.lit);
        }
    }
}

TEST_F(Images, ARingShowsItsWholeGradient) {
    image.cornerRadius = Image::round;
    image.borderWidth = 8;
    image.Object().Add<GradientEffect>().gradient = Gradient::Between(Color::Rgb(0xFF0000), Color::Rgb(0x0000FF));
    // This point is about 46.7 from the centre, between the ring's inner edge at 42 and its outer
    // edge at 50.
    EXPECT_GT(PixelAt({-33, 33}).r, 235);
    EXPECT_GT(PixelAt({33, -33}).b, 235);
    // The quarter points are about 35.4 from the centre and so fall into the hole.
    EXPECT_EQ(LitQuarters(), "....");
}

}  // namespace
