/*
 * Loads a picture from the host's data folder into an image through file addresses, then asks for
 * a broken and a missing one.
 */
#include "ui/widgets/ui_image_from_web.h"

#include <gtest/gtest.h>

#include "engine/controls/image.h"
#include "support/headless_host.h"

namespace {

TEST(UIImageFromWeb, ShowsAPictureAndKeepsItAfterAFailure) {
    HeadlessHost host;
    host.Launch();
    const auto folder = host.dataFolder.Path();
    ReplaceFile(folder / "cover.png", Picture(6, 4).EncodePng());
    ReplaceFile(folder / "broken.png", Bytes(100));
    SceneObject& object = SceneObject::Create("Cover");
    auto& loader = object.Add<UIImageFromWeb>();
    loader.image = object.Add<Image>();
    loader.url = "file://" + (folder / "cover.png").string();
    host.RunUntil([&] { return static_cast<bool>(loader.image->sprite); });

    for (const char* name : {"broken.png", "missing.png"}) loader.Download("file://" + (folder / name).string());
    host.Run(1);
    // 6 by 4 is the size of the first picture, so neither failure has cleared or replaced it.
    EXPECT_EQ(loader.image->sprite.Size(), Vec2(6, 4));
    EXPECT_TRUE(host.errors.empty());
}

}  // namespace
