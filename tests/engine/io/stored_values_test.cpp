#include <fstream>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/io/disk_writer.h"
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

TEST(Preferences, AFailedSaveIsReportedAndMadeUpForByTheNext) {
    HeadlessHost host;
    host.Launch();
    const auto obstacle = host.dataFolder.Path() / "preferences.json.new";
    std::filesystem::create_directory(obstacle);
    Preferences::SetInt("count", 2);
    Preferences::Save();
    host.Step();
    EXPECT_TRUE(host.HasLogged("The preferences were not saved"));

    std::filesystem::remove(obstacle);
    host.Quit();
    host.Launch();
    EXPECT_EQ(Preferences::GetInt("count"), 2);
}

TEST(DiskWriter, BehindASlowWriteNobodyWaitsTheOrderHoldsAndOnlyTheLatestOfARunIsWritten) {
    HeadlessHost host;
    host.Launch();
    const auto folder = host.dataFolder.Path();
    std::string answered;
    const auto replace = [&](const std::string& name, const std::string& content) {
        DiskWriter::Replace(folder / name, Bytes(content.begin(), content.end()),
                            [&answered, content](const std::string&) { answered += content; });
    };
    // Writing to a pipe lasts until somebody reads it, so a pipe in a draft's place shows what is written and when.
    const auto readDraft = [&](const std::string& name) {
        std::string content;
        std::ifstream(folder / (name + ".new")) >> content;
        // The flush opens the draft once more, and on a pipe that waits for a writer.
        const std::ofstream writer(folder / (name + ".new"));
        return content;
    };
    for (const char* draft : {"slow.new", "often.new"}) ASSERT_EQ(mkfifo((folder / draft).c_str(), 0600), 0);

    replace("slow", "1");
    replace("often", "2");
    replace("often", "3");
    replace("last", "4");
    EXPECT_EQ(readDraft("slow"), "1");
    EXPECT_FALSE(FileExists(folder / "last"));
    EXPECT_EQ(readDraft("often"), "3");
    host.Step();
    EXPECT_EQ(AsText(ReadFile(folder / "last")), "4");
    EXPECT_EQ(answered, "1234");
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
