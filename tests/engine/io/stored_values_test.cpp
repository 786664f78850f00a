#include <gtest/gtest.h>

#include "engine/io/preferences.h"
#include "engine/io/resources.h"
#include "support/headless_host.h"

namespace {

TEST(Preferences, SurviveARelaunchWithTheirTypes) {
    constexpr float hugeTicks = 6.3909e17f;
    HeadlessHost host;
    host.Launch();
    Preferences::SetInt("count", -3);
    Preferences::SetFloat("whole", 2);
    Preferences::SetFloat("ticks", hugeTicks);
    Preferences::SetString("text", "a|“б”|");
    host.Quit();

    host.Launch();
    EXPECT_EQ(Preferences::GetInt("count"), -3);
    EXPECT_EQ(Preferences::GetFloat("whole"), 2);
    EXPECT_EQ(Preferences::GetFloat("ticks"), hugeTicks);
    EXPECT_EQ(Preferences::GetString("text"), "a|“б”|");
    EXPECT_EQ(Preferences::GetInt("whole", 7), 7);
    EXPECT_FALSE(Preferences::Has("other"));
}

TEST(Preferences, ADamagedFileGivesTheDefaultsAndIsReplaced) {
    for (const char* content : {"", "{\"count\": 4", "[4]", "{\"count\": {\"count\": 4}}", "\xFF\xFE"}) {
        HeadlessHost host;
        ReplaceFile(host.dataFolder.Path() / "preferences.json", AsBytes(content));
        host.Launch();
        EXPECT_EQ(Preferences::GetInt("count", 1), 1) << content;
        Preferences::SetInt("count", 2);
        Preferences::Save();
        host.Launch();
        EXPECT_EQ(Preferences::GetInt("count", 1), 2) << content;
    }
}

TEST(Resources, ANameCannotLeaveTheAssetsFolder) {
    HeadlessHost host;
    const auto root = host.dataFolder.Path();
    host.assetsFolder = root / "assets";
    std::filesystem::create_directories(root / "assets/tracks");
    ReplaceFile(root / "assets/tracks/song.json", AsBytes("inside"));
    ReplaceFile(root / "secret", AsBytes("outside"));
    host.Launch();

    EXPECT_EQ(Resources::LoadText("tracks/song"), "inside");
    for (const std::string& name : {std::string("../secret"), std::string("tracks/../../secret"),
                                    (root / "secret").string(), std::string("tracks"), std::string()}) {
        EXPECT_EQ(Resources::LoadText(name), std::nullopt) << name;
    }
}

}  // namespace
