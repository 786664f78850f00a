/*
 * Places objects on the OnStage fixture, draws them and compares pixels, textures or allocation
 * counts with values worked out by hand. In the world 100 pixels make a unit, while under a Canvas
 * positions and sizes are pixels. Pixel checks capture the screen; checks of culling, textures and
 * allocations call DrawScene with a DrawList of their own.
 */
#include "engine/render/draw_scene.h"

#include "engine/render/light.h"
#include "engine/render/on_stage.h"
#include "engine/render/particle_system.h"
#include "engine/text/text_mesh.h"
#include "support/allocations.h"

namespace {

using Drawing = OnStage;

const Pixel black = ToPixel(Color::Black());

TEST_F(Drawing, TheWorldIsSortedByOrderThenDepthThenAge) {
    auto& first = Square(red, 1);
    auto& second = Square(green, 1);
    // Switching it off and on must not make it the younger one: second, created later, still
    // covers it.
    first.Object().SetActive(false);
    first.Object().SetActive(true);
    EXPECT_EQ(Shown(), ToPixel(green));

    first.Object().SetLocalPosition(Vec3(0, 0, -1));
    EXPECT_EQ(Shown(), ToPixel(red));
    second.sortingOrder = 1;
    EXPECT_EQ(Shown(), ToPixel(green));
    second.Object().Destroy();
    host.Step();
    EXPECT_EQ(Shown(), ToPixel(red));
}

TEST_F(Drawing, TheCameraMovesTurnsAndZoomsAndLeavesOutWhatItCannotSee) {
    Square(red, 0.5f, {100, 202});
    DrawList list;
    DrawScene(list);
    // What lies outside the view must add no vertices at all, rather than be clipped away later.
    EXPECT_TRUE(list.Vertices().empty());

    camera->Object().SetPosition(Vec2(100, 200));
    EXPECT_EQ(Shown(0, 200), ToPixel(red));
    camera->Object().SetRotation(90);
    camera->size *= 2;
    // Turned by 90 degrees, the camera's right is the world's up, and the doubled size halves the
    // scale, so 2 units above the camera appear 2 * 50 pixels to the right.
    EXPECT_EQ(Shown(100, 0), ToPixel(red));
    EXPECT_LT(glm::distance(camera->WorldToCanvas({100, 202}), Vec2(100, 0)), 0.01);
}

TEST_F(Drawing, CanvasesCoverTheWorldInTheirOrderAndThenInTheHierarchys) {
    auto& front = Place<Canvas>();
    front.sortingOrder = 1;
    SceneObject& back = Place<Canvas>().Object();
    Square(Color::White(), 9).sortingOrder = 99;
    // Inside a canvas the hierarchy decides: order 5 does not lift this above green, its later
    // sibling.
    Square(red, 100, {0, 0}, &back).sortingOrder = 5;
    Square(green, 60, {0, 0}, &back);
    Square(blue, 20, {0, 0}, &front.Object());

    const Picture picture = host.CaptureScreen();
    EXPECT_EQ(PixelAt(picture, 0, 0), ToPixel(blue));
    EXPECT_EQ(PixelAt(picture, 20, 0), ToPixel(green));
    EXPECT_EQ(PixelAt(picture, 40, 0), ToPixel(red));
    front.SetEnabled(false);
    EXPECT_EQ(Shown(), ToPixel(green));
}

TEST_F(Drawing, GroupsMultiplyAndClipsIntersectForTheirBranchOnly) {
    SceneObject& canvas = Place<Canvas>().Object();
    SceneObject* parent = &canvas;
    for (const Vec2 size : {Vec2(100, 400), Vec2(400, 100)}) {
        parent = &Place<ClipRect>({0, 20}, parent).Object();
        parent->SetSize(size);
        parent->Add<CanvasGroup>().alpha = 0.5f;
    }
    Square(red, 500, {0, 0}, parent);
    Square(green, 20, {200, 0}, &canvas);

    const Picture picture = host.CaptureScreen();
    // The inner clip is centred at y 20 + 20 = 40. The outer one limits x to -50..50 and the inner
    // one y to -10..90, so pixel (49, 89) is the last inside. Two alphas of 0.5 leave a quarter of
    // 255, about 64.
    EXPECT_NEAR(PixelAt(picture, 49, 89).r, 64, 1);
    EXPECT_EQ(PixelAt(picture, 50, 89), black);
    EXPECT_EQ(PixelAt(picture, 49, 90), black);
    EXPECT_EQ(PixelAt(picture, 200, 0), ToPixel(green));
}

TEST_F(Drawing, AWideWindowShowsThePortraitPictureFromEdgeToEdge) {
    SceneObject& canvas = Place<Canvas>().Object();
    Square(red, 2000, {0, 0}, &canvas);
    Square(green, 20, {-260, 470}, &canvas);
    Screen::Resize(1001, 481);

    const Picture picture = host.CaptureScreen();
    // 481 rows at 540 to 960 give 270.56 columns, cut to 270. Odd sizes like these must leave no
    // bare row or column at the edges.
    ASSERT_EQ(picture.Width(), 270);
    EXPECT_EQ(picture.At(1, 2), ToPixel(green));
    EXPECT_EQ(picture.At(269, 480), ToPixel(red));
    EXPECT_EQ(picture.At(0, 480), ToPixel(red));
}

TEST_F(Drawing, ShapesCoverExactlyTheirAreaWhateverTheirWindingOrMirroring) {
    const auto coveredPixels = [&](const std::function<void(const DrawContext&)>& draw, float mirror) {
        // Shifted by 0.3 and 0.2 pixels, so that upright and level edges do not fall on pixel
        // boundaries.
        auto& shape = Place<ShapeRenderer>({0.003f, 0.002f}).Add(Rect::Around({0, 0}, {4, 4}), draw);
        shape.Object().SetLocalScale(Vec3(mirror, 1, 1));
        const Picture picture = host.CaptureScreen();
        // It has to go before the next capture, or its ink would be summed again.
        shape.Object().Destroy();
        double sum = 0;
        for (const Pixel& pixel : std::span(picture.Data(), 540 * 960)) sum += pixel.r / 128.0;
        return sum;
    };
    // Half transparent, so that an overlap counts double.
    const Color ink = red.WithAlpha(0.5f);
    const std::vector<Vec2> bend{{0, 0}, {0, 1}, {1, 1}};
    // Areas are in pixels: the bend encloses half a square unit, 5000. The pie sweeps three
    // quarters of 2500 pi. The ring's stroke lies inside its radius, 50 * 50 - 40 * 40 = 900. The
    // corner radius 9 is limited to 0.2, leaving a 60 by 40 middle and two half discs of radius
    // 20. The line is 200 by 20 plus two round ends of radius 10.
    const std::pair<std::function<void(const DrawContext&)>, double> cases[] = {
        {[&](const auto& context) { Shapes::FillPolygon(context, bend, ink); }, 5000},
        {[&](const auto& context) {
             Shapes::FillDisc(context, {0, 0}, 0.5f, ink);
         },
         pi * 2500},
        {[&](const auto& context) {
             Shapes::FillPie(context, {0, 0}, 0.5f, 90, -270, ink);
         },
         pi * 1875},
        {[&](const auto& context) {
             Shapes::StrokeRing(context, {0, 0}, 0.5f, 0.1f, ink);
         },
         pi * 900},
        {[&](const auto& context) {
             Shapes::FillRoundedRect(context, {{0, 0}, {1, 0.4f}}, 9, ink);
         },
         2400 + pi * 400},
        {[&](const auto& context) { Shapes::StrokeLine(context, bend, 0.2f, ink); }, 4000 + pi * 100},
    };
    for (const auto& [draw, area] : cases) {
        for (const float mirror : {1.0f, -1.0f}) EXPECT_NEAR(coveredPixels(draw, mirror), area, area * 0.01);
    }
}

TEST_F(Drawing, AnEnabledObstacleDarkensOnlyWhatLiesBehindIt) {
    camera->backgroundColor = Color::White();
    auto& light = Place<Light2D>({0, 3});
    auto& caster = Place<ShadowCaster>({0, 1});
    caster.SetBox({1, 1});

    const Picture picture = host.CaptureScreen();
    EXPECT_LT(PixelAt(picture, 0, -200).r, 220);
    EXPECT_EQ(PixelAt(picture, 0, 200).r, 255);
    // The ray from the light at (0, 3) to (2.5, -2) passes the box's top, y 1.5, at x 0.75, clear
    // of its side at 0.5.
    EXPECT_EQ(PixelAt(picture, 250, -200).r, 255);

    caster.Object().SetPosition(Vec2(0, 500));
    light.Rebuild();
    EXPECT_EQ(Shown(0, -200).r, 255);
    caster.Object().SetPosition(Vec2(0, 1));
    light.Rebuild();
    EXPECT_LT(Shown(0, -200).r, 220);
    caster.Object().Destroy();
    // After a removal a frame is enough; Rebuild is not called here.
    host.Step();
    EXPECT_EQ(Shown(0, -200).r, 255);
}

TEST_F(Drawing, ATextIsStretchedWhileItPulsesAndPaintedAgainAtRest) {
    auto& label = Place<TextMesh>();
    label.text = "PERFECT";
    DrawList list;
    const auto textureAt = [&](float scale) {
        label.Object().SetLocalScale(scale);
        DrawScene(list);
        return list.Batches().front().texture;
    };
    const Texture first = textureAt(1);
    label.color = red;
    EXPECT_EQ(textureAt(1.1f), first);
    // In the first frame at 1.3 the scale still differs from the last one, so the old texture is
    // stretched. The next frame finds it unchanged and paints at the new size. The new colour
    // alone causes no repaint.
    EXPECT_EQ(textureAt(1.3f), first);
    EXPECT_NEAR(textureAt(1.3f)->Width(), first->Width() * 1.3, 4);
}

TEST_F(Drawing, ColorTagsReplaceTheColorOfATextButKeepItsAlpha) {
    auto& label = Place<TextMesh>();
    label.text = "■<color=#FF0000>■</color>";
    label.color = blue.WithAlpha(0.5f);
    EXPECT_EQ(Shown(-18, 0), (Pixel{0, 0, 128, 255}));
    EXPECT_EQ(Shown(18, 0), (Pixel{128, 0, 0, 255}));
}

TEST_F(Drawing, ManyNewTextsAppearOverAFewFramesAndTheirTexturesGoWithThem) {
    SceneObject& page = SceneObject::Create("Page");
    for (int i = 0; i < 40; ++i) Place<TextMesh>({0, 0}, &page).text = "Label number " + std::to_string(i);
    DrawList list;
    DrawScene(list);
    // Fewer batches than labels: the first frame leaves some texts out, and later frames add them.
    EXPECT_LT(list.Batches().size(), 40);
    for (int frame = 0; frame < 5; ++frame) DrawScene(list);
    host.display.Show(list);
    EXPECT_EQ(host.display.TextureCount(), 40);

    page.Destroy();
    host.Step();
    DrawScene(list);
    host.display.Show(list);
    EXPECT_EQ(host.display.TextureCount(), 0);
}

TEST_F(Drawing, ASteadyFrameAllocatesNothing) {
    Place<Light2D>({0, 3});
    Place<ShadowCaster>().SetBox({1, 1});
    Place<ParticleSystem>().Emit(20);
    Square(red, 1).AddRing({0, 0}, 2, 0.1f);
    // Copying a string of this length would take heap memory and so be counted.
    Place<TextMesh>({0, 0}, &Place<Canvas>().Object()).text = "A text too long for a short string";
    DrawList list;
    // The first pass paints the text and lets the list grow. The second must reuse the same list,
    // since a fresh one would have to allocate.
    DrawScene(list);
    EXPECT_EQ(CountAllocations([&] { DrawScene(list); }), 0);
}

}  // namespace
