// A launched engine with a camera that shows 100 pixels to the world unit, for the tests of what is drawn.
#pragma once

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/shape_renderer.h"
#include "engine/screen.h"
#include "support/headless_host.h"

constexpr Color red{1, 0, 0, 1};
constexpr Color green{0, 1, 0, 1};
constexpr Color blue{0, 0, 1, 1};

// Unary plus turns the channels into ints, so they print as numbers and not as characters.
// GoogleTest finds this function through Pixel's namespace, so it has to stay there.
inline void PrintTo(const Pixel& pixel, std::ostream* stream) {
    *stream << +pixel.r << ' ' << +pixel.g << ' ' << +pixel.b << ' ' << +pixel.a;
}

class OnStage : public testing::Test {
protected:
    OnStage() {
        // Set before Launch, so that the engine starts with the test's own folder.
        host.assetsFolder = assets.Path();
        host.Launch();
        camera = &Place<Camera>();
        // Half the view's height: 960 pixels at 100 to the unit are 9.6 units.
        camera->size = 4.8f;
    }

    void TearDown() override { EXPECT_EQ(host.errors, std::vector<std::string>()); }

    template <class T>
    T& Place(Vec2 position = {0, 0}, SceneObject* parent = nullptr) {
        SceneObject& object = SceneObject::Create("Prop", parent);
        object.SetLocalPosition(position);
        return object.Add<T>();
    }

    ShapeRenderer& Square(Color color, float side, Vec2 position = {0, 0}, SceneObject* parent = nullptr) {
        return Place<ShapeRenderer>(position, parent).AddRoundedRect(Rect::Around({0, 0}, Vec2(side)), 0, color);
    }

    // Counted in pixels from the centre, y up.
    static Pixel PixelAt(const Picture& picture, int x, int y) {
        // Rows run downwards: of 960, y 0 is row 479, y 479 the top and y -480 the bottom. A
        // centred square of 100 pixels thus covers -50 to 49.
        return picture.At(picture.Width() / 2 + x, picture.Height() / 2 - 1 - y);
    }
    Pixel Shown(int x = 0, int y = 0) { return PixelAt(host.CaptureScreen(), x, y); }

    // Declared before host, so that the folder outlives it.
    TemporaryFolder assets;
    HeadlessHost host;
    Camera* camera = nullptr;
};
