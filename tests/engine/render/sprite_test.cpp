/*
 * Paints small pictures pixel by pixel, makes sprites of them directly or through PNG files, and
 * checks what is drawn. Package writes below the assets folder that the fixture gave the host,
 * which is where Sprite::Load and LoadAll find them by name. Many expected colours follow from how
 * many picture pixels fall on one screen pixel.
 */
#include "engine/render/on_stage.h"
#include "engine/render/sprite_renderer.h"

namespace {

class Sprites : public OnStage {
protected:
    void Package(const std::string& name, ByteView png) {
        const auto file = assets.Path() / "sprites" / (name + ".png");
        std::filesystem::create_directories(file.parent_path());
        ReplaceFile(file, png);
    }

    static Picture Painted(int side, const std::function<Color(int x, int y)>& colorAt) {
        Picture picture(side, side);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) picture.At(x, y) = ToPixel(colorAt(x, y));
        }
        return picture;
    }
};

TEST_F(Sprites, APictureSurvivesItsPngFormAndDamagedBytesGiveNone) {
    // Both fractions run from 0 to 1 over the nine pixels, so fully transparent and fully opaque
    // pixels are among those that must survive.
    const Picture picture = Painted(9, [](int x, int y) { return Color{x / 8.0f, 0.3f, 1, y / 8.0f}; });
    Bytes png = picture.EncodePng();
    EXPECT_EQ(Picture::DecodePng(png), picture);

    EXPECT_FALSE(Picture::DecodePng(ByteView(png).first(png.size() / 2)));
    EXPECT_FALSE(Picture::DecodePng({}));
    // Byte 16 is the highest byte of the width in a PNG header, so the picture now claims over two
    // billion columns.
    png[16] = 0x7F;
    EXPECT_FALSE(Picture::SizeOfPng(png));
}

TEST_F(Sprites, AFolderLoadsInNameOrderAndAMissingOrDamagedSpriteDrawsNothing) {
    const Bytes png = Picture(30, 60, ToPixel(red)).EncodePng();
    Package("Map/b", png);
    Package("Map/a", png);
    Package("Map/c", ByteView(png).first(40));

    const auto sprites = Sprite::LoadAll("Map");
    ASSERT_EQ(sprites.size(), 3);
    EXPECT_EQ(sprites[0].Name(), "a");
    EXPECT_EQ(sprites[0].Size(), Vec2(10, 20));
    Sprite::UnloadUnused();
    // The vector still holds this sprite, so unloading must spare it and Load must give the same
    // one.
    EXPECT_EQ(Sprite::Load("Map/b"), sprites[1]);
    EXPECT_FALSE(Sprite::Load("Map/none"));

    auto& renderer = Place<SpriteRenderer>();
    renderer.sprite = sprites[0];
    EXPECT_EQ(Shown(), ToPixel(red));
    renderer.sprite = sprites[2];
    EXPECT_EQ(Shown(), ToPixel(Color::Black()));
    // The damage is logged without entering host.errors, which TearDown expects to be empty.
    EXPECT_TRUE(host.HasLogged("damaged"));
}

TEST_F(Sprites, SlicedBordersKeepTheirSizeAndTheirSide) {
    auto& renderer = Place<SpriteRenderer>();
    const Picture picture = Painted(30, [](int x, int y) { return x < 10 ? red : y < 10 ? green : blue; });
    // A border of 12 takes in the 10 pixel stripes with 2 to spare, so they keep their width while
    // the middle stretches. Unsliced, red grows to a third of 200 pixels and reaches pixel 50.
    renderer.sprite = Sprite::FromPicture(picture).Sliced(12).WithPivot({0, 0});
    renderer.size = {2, 4};

    const Picture shown = host.CaptureScreen();
    EXPECT_EQ(PixelAt(shown, 8, 200), ToPixel(red));
    EXPECT_EQ(PixelAt(shown, 11, 200), ToPixel(blue));
    EXPECT_EQ(PixelAt(shown, 100, 388), ToPixel(blue));
    EXPECT_EQ(PixelAt(shown, 100, 391), ToPixel(green));
    renderer.sliced = false;
    EXPECT_EQ(Shown(50, 200), ToPixel(red));
}

TEST_F(Sprites, FineDetailBlendsInsteadOfFlickeringWhenDrawnSmall) {
    auto& renderer = Place<SpriteRenderer>();
    renderer.sprite = Sprite::FromPicture(Painted(256, [](int x, int) { return x % 4 < 2 ? red : blue; }));
    renderer.size = {0.23f, 0.23f};
    const Picture shown = host.CaptureScreen();
    // A screen pixel spans 256 / 23, about 11 columns or nearly three stripe periods, so it must
    // average them; a single sample would be pure red or blue.
    for (int x = -10; x < 10; ++x) EXPECT_NEAR(PixelAt(shown, x, 0).r, 128, 2);
}

TEST_F(Sprites, OneThatWasFirstShownSmallHasAllItsDetailWhenShownLarge) {
    Package("stripes", Painted(100, [](int x, int) { return x % 2 == 0 ? red : blue; }).EncodePng());
    auto& renderer = Place<SpriteRenderer>();
    renderer.sprite = Sprite::Load("stripes");
    renderer.size = {0.5f, 0.5f};
    EXPECT_NEAR(Shown().r, 128, 2);
    // At half size two columns merge in each pixel. At full size they map one to one, and a
    // reduced copy kept from before would still show the blend.
    renderer.size = {1, 1};
    EXPECT_EQ(Shown(0), ToPixel(red));
    EXPECT_EQ(Shown(1), ToPixel(blue));
}

TEST_F(Sprites, TurnedTilesHaveSmoothEdgesAndNoCrackBetweenThem) {
    SceneObject& road = SceneObject::Create("Road");
    road.SetRotation(30);
    for (const float y : {-0.5f, 0.5f}) {
        Place<SpriteRenderer>({0, y}, &road).sprite = Sprite::FromPicture(Picture(100, 100, ToPixel(red)));
    }
    const Picture shown = host.CaptureScreen();
    int blendedAtEdge = 0;
    for (int y = -20; y < 20; ++y) {
        for (int x = -20; x < 20; ++x) ASSERT_EQ(PixelAt(shown, x, y).r, 255);
        // The remainder is 0 for bare and fully covered pixels, so the blended ones are counted.
        // Each of the 40 rows crosses the right edge once.
        for (int x = 20; x < 100; ++x) blendedAtEdge += PixelAt(shown, x, y).r % 255 != 0 ? 1 : 0;
    }
    EXPECT_GT(blendedAtEdge, 30);
}

}  // namespace
