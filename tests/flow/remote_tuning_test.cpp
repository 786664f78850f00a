/*
 * Checks how text values from a remote source become the game's tuning: which are taken, which are
 * pulled into range, which are refused, and what the console says about it. Nearly every test goes
 * through the fixture's Read, which lays a small map of key and text over fresh defaults and
 * leaves in the host's console only the lines of that one read. A table of member pointers lets
 * the tests loop over the numeric keys, so a new numeric key has to be entered there to be
 * covered.
 */
#include "flow/app/remote_tuning.h"

#include <cmath>
#include <map>
#include <variant>

#include <gmock/gmock.h>

#include "base/json_mapping.h"
#include "base/number_format.h"
#include "support/headless_host.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

using Field = std::variant<int RemoteConfig::*, float RemoteConfig::*>;

// The remote keys that hold a number, with the field each one sets.
const std::map<std::string, Field> numberKeys{{"countDieToShowAds", &RemoteConfig::countDieToShowAds},
                                              {"timePlayToShowAds", &RemoteConfig::timePlayToShowAds},
                                              {"timeReduceToShowAds", &RemoteConfig::timeReduceToShowAds},
                                              {"countRebornToShowAds", &RemoteConfig::countRebornToShowAds},
                                              {"hideRebornCountDown", &RemoteConfig::hideRebornCountDown},
                                              {"hideNextButton", &RemoteConfig::hideNextButton},
                                              {"lifeMax", &RemoteConfig::lifeMax},
                                              {"lifeBySeconds", &RemoteConfig::lifeBySeconds},
                                              {"lifeEachWatchAds", &RemoteConfig::lifeEachWatchAds},
                                              {"levelScale", &RemoteConfig::levelScale},
                                              {"levelSpeed", &RemoteConfig::levelSpeed},
                                              {"starShowAds", &RemoteConfig::starShowAds},
                                              {"playAtFirstOpen", &RemoteConfig::playAtFirstOpen},
                                              {"levelCamMin", &RemoteConfig::levelCamMin},
                                              {"levelCamMax", &RemoteConfig::levelCamMax},
                                              {"levelAI", &RemoteConfig::levelAI},
                                              {"timeRebornCountDown", &RemoteConfig::timeRebornCountDown},
                                              {"starTempCanUnlockNext", &RemoteConfig::starTempCanUnlockNext},
                                              {"localPush", &RemoteConfig::localPush},
                                              {"unlockPush", &RemoteConfig::unlockPush},
                                              {"unlockDefault", &RemoteConfig::unlockDefault},
                                              {"gameVibrate", &RemoteConfig::_gameVibrate}};

// The member pointers belong to RemoteConfig, whose fields GameConfig has too. Widening int and
// float to double is exact, so results can be compared with range ends directly. A key that is not
// in the table throws.
double ValueOf(const GameConfig& config, const std::string& key) {
    return std::visit([&](auto field) { return static_cast<double>(config.*field); }, numberKeys.at(key));
}

class RemoteTuning : public testing::Test {
protected:
    RemoteTuning() { host.Launch(); }

    // Reads the values over the defaults, and keeps what the console was told.
    GameConfig Read(const std::map<std::string, std::string>& values) {
        // Without this, lines from an earlier read or from launch would satisfy or spoil the
        // console checks that follow.
        host.console.clear();
        GameConfig config;
        // A key that the map lacks keeps its default without a word; the tests that expect an
        // empty console rely on that.
        ReadRemoteTuning(config, [&](const std::string& key) {
            const auto found = values.find(key);
            return found == values.end() ? "" : found->second;
        });
        return config;
    }

    HeadlessHost host;
};

TEST_F(RemoteTuning, TheGamesOwnTuningLiesInEveryRangeAndTravelsUnchanged) {
    GameConfig defaults;
    RemoteValues written;
    WriteTuningDefaults(defaults, written);
    // The one key beyond the numeric table is contentUpdateTime, a date held as text.
    EXPECT_EQ(written.size(), numberKeys.size() + 1);
    for (const auto& [key, field] : numberKeys) {
        const auto range = RangeOfTuningKey(key);
        // Stops the test here, since the next lines dereference the range.
        ASSERT_TRUE(range) << key;
        EXPECT_LE(range->least, ValueOf(defaults, key)) << key;
        EXPECT_GE(range->most, ValueOf(defaults, key)) << key;
    }

    // The round trip through text has to be exact: a default that lost digits or was pulled to a
    // range end would show up in the JSON or on the console.
    const GameConfig read = Read({written.begin(), written.end()});
    EXPECT_EQ(ToJson(read), ToJson(defaults));
    EXPECT_THAT(host.console, IsEmpty());
}

TEST_F(RemoteTuning, EveryNumberKeyAtItsExtremesEndsWithinItsRangeAndANonNumberKeepsTheDefault) {
    const GameConfig defaults;
    // The flag says whether the text counts as a finite number. The large ones lie past float
    // (1e+308), int (2147483648) and 64-bit integers, where a plain cast to an integer type is
    // undefined, so they have to be brought into range before they are converted.
    const std::pair<const char*, bool> extremes[] = {{"nan", false},
                                                     {"NaN", false},
                                                     {"inf", false},
                                                     {"-inf", false},
                                                     {"text", false},
                                                     {"1e+308", true},
                                                     {"-1e+308", true},
                                                     {"-1", true},
                                                     {"0", true},
                                                     {"-0.5", true},
                                                     {"2147483648", true},
                                                     {"9223372036854775807", true},
                                                     {"1.8446744073709552e+19", true}};
    for (const auto& [key, field] : numberKeys) {
        const TuningRange range = *RangeOfTuningKey(key);
        for (const auto& [extreme, isNumber] : extremes) {
            const GameConfig read = Read({{key, extreme}});
            const double value = ValueOf(read, key);
            // Written as two comparisons that must hold, so a NaN that slipped through fails here.
            EXPECT_TRUE(range.least <= value && value <= range.most) << key << " " << extreme << ": " << value;
            if (!isNumber) {
                EXPECT_EQ(value, ValueOf(defaults, key)) << key << " " << extreme;
            }
            // The flag is tested first because stod throws on a word such as text. Cutting the
            // fraction lets an integer field turn -0.5 into 0 in silence, while a levelSpeed that
            // reads 0.12 for the same text has to be reported.
            const bool isChanged = !isNumber || static_cast<double>(std::trunc(std::stod(extreme))) != value;
            if (isChanged) {
                EXPECT_THAT(host.console, Contains(HasSubstr(key))) << extreme;
            }
        }
    }
}

TEST_F(RemoteTuning, ANumberOutsideItsRangeTakesTheNearerEnd) {
    struct Case {
        std::map<std::string, std::string> values;
        const char* key;
        double expected;
        const char* told;
    };
    // The console quotes the text as it came but writes the result in the game's own form, hence
    // 1e12 beside 1E+09. Zero and below are special for levelScale and levelSpeed: they give 0.95
    // and 0.12, not the lower end. That is why 1e-300 must not be rounded to 0 on the way, or it
    // would play as 0.95. The two camera keys are also settled against each other: a least of 20
    // with a most of 5 plays as 5.
    const Case cases[] = {
        // Past these ends the game plays the same.
        {{{"levelScale", "1e12"}}, "levelScale", 1e9f, "levelScale came as 1e12, and plays as 1E+09"},
        {{{"levelScale", "1e-12"}}, "levelScale", 1e-9f, "levelScale came as 1e-12, and plays as 1E-09"},
        // Not the 0 that a float would make of it.
        {{{"levelScale", "1e-300"}}, "levelScale", 1e-9f, "levelScale came as 1e-300, and plays as 1E-09"},
        {{{"levelSpeed", "1000000000"}}, "levelSpeed", 0.165f, "plays as 0.165"},
        // Start-up has always made these of nothing at all.
        {{{"levelScale", "0"}}, "levelScale", 0.95f, "plays as 0.95"},
        {{{"levelSpeed", "-1"}}, "levelSpeed", 0.12f, "plays as 0.12"},
        // Past what an int holds, a count is at its most, not wrapped round to a negative.
        {{{"lifeMax", "3000000000"}}, "lifeMax", 999, "lifeMax came as 3000000000, and plays as 999"},
        {{{"lifeBySeconds", "0"}}, "lifeBySeconds", 1, "plays as 1"},
        {{{"unlockDefault", "-4"}}, "unlockDefault", 1, "plays as 1"},
        {{{"gameVibrate", "7"}}, "gameVibrate", 1, "plays as 1"},
        {{{"timeRebornCountDown", "0.2"}}, "timeRebornCountDown", 1, "plays as 1"},
        {{{"levelCamMin", "20"}, {"levelCamMax", "5"}}, "levelCamMin", 5, "levelCamMin came as 20, above levelCamMax"},
        {{{"levelCamMax", "2147483647"}}, "levelCamMax", 24, "plays as 24"},
        {{{"levelCamMin", "-3"}}, "levelCamMin", 0, "plays as 0"},
    };
    for (const Case& test : cases) {
        const GameConfig read = Read(test.values);
        // Both sides are narrowed to float, so an expected 0.165f matches however the field
        // widened it.
        EXPECT_FLOAT_EQ(ValueOf(read, test.key), test.expected) << test.told;
        EXPECT_THAT(host.console, Contains(HasSubstr(test.told)));
    }
}

// The silent counterpart of the range test: seven keys at once, and not one console line.
TEST_F(RemoteTuning, ValuesWithinTheirRangesAreTakenAsTheyComeAndUntold) {
    const std::string contentTime = DateTime(2026, 3, 1).ToString();
    const GameConfig read = Read({{"timeRebornCountDown", "2.5"},
                                  {"hideRebornCountDown", "1.9"},
                                  {"levelSpeed", "0.15"},
                                  {"levelScale", "1.2"},
                                  {"levelCamMin", "3"},
                                  {"lifeMax", "30"},
                                  {"contentUpdateTime", contentTime}});
    EXPECT_EQ(read.timeRebornCountDown, 2.5f);
    // An integer field drops the fraction, so 1.9 gives 1. That counts as taking the value as it
    // came and is not reported.
    EXPECT_EQ(read.hideRebornCountDown, 1);
    EXPECT_EQ(read.levelSpeed, 0.15f);
    // Every song's counts grow with it, and the speeds are held to a run's bounds song by song.
    EXPECT_EQ(read.levelScale, 1.2f);
    EXPECT_EQ(read.levelCamMin, 3);
    EXPECT_EQ(read.lifeMax, 30);
    EXPECT_EQ(read.contentUpdateTime, contentTime);
    EXPECT_THAT(host.console, IsEmpty());
}

// Guards the comparison at the very edge. The float nearest 0.085 is about 0.0850000009, so the
// text 0.085 read as a double lies just below it; it must still be accepted as the end itself and
// not be reported as out of range.
TEST_F(RemoteTuning, EachEndOfARangeWrittenAsAPersonWouldIsTakenUntold) {
    for (const auto& [key, field] : numberKeys) {
        const TuningRange range = *RangeOfTuningKey(key);
        // Decides how the end is written: floats through their own text form, counts through an
        // integer so that no fraction or exponent appears.
        const bool isFloat = std::holds_alternative<float RemoteConfig::*>(field);
        for (const double end : {range.least, range.most}) {
            // The end as the game writes it, such as 0.085 for the slowest speed.
            const std::string text = isFloat ? ToText(static_cast<float>(end)) : ToText(static_cast<std::int64_t>(end));
            // One key at a time, so that a console line can only concern this key or the pair it
            // belongs to.
            std::map<std::string, std::string> values{{key, text}};
            // The camera's least may be no more than its most.
            if (key == "levelCamMin") values["levelCamMax"] = "24";
            const GameConfig read = Read(values);
            // A float field is compared with what the text parses to, not with the double end,
            // which may hold digits the text does not.
            EXPECT_EQ(ValueOf(read, key), isFloat ? *ParseFloat(text) : end) << key << " " << text;
            EXPECT_THAT(host.console, IsEmpty()) << key << " " << text;
        }
    }
}

// A refused value leaves the whole configuration at its defaults and yields exactly one console
// line, with the key, the quoted text and the value that stays.
TEST_F(RemoteTuning, WhatNoKeyCanUseIsRefusedNamedAndShownOnOneLine) {
    const GameConfig defaults;
    struct Case {
        const char* key;
        std::string came;
        std::string told;
    };
    using namespace std::string_literals;
    // Expected lines are raw strings, so their backslashes are literally what the console holds: a
    // quote is told as \" and a NUL as \x00. The s suffix on the last case matters, because
    // without it the text would end at the NUL and arrive as a plain 8, a valid number.
    const Case cases[] = {
        // What a JSON array, object or null reads as.
        {"levelScale", "[1.2]", R"(levelScale came as "[1.2]", which is no number, and stays 1)"},
        {"lifeMax", R"({"most":30})", R"(lifeMax came as "{\"most\":30}", which is no number, and stays 15)"},
        {"levelSpeed", "null", R"(levelSpeed came as "null", which is no number, and stays 0.12)"},
        {"contentUpdateTime", "null", R"(contentUpdateTime came as "null", which is no date, and stays )"},
        {"contentUpdateTime", "soon", R"(contentUpdateTime came as "soon", which is no date, and stays )"},
        // A NUL, a terminal's escape and a line end cannot forge or hide a line.
        {"unlockPush", "8\0\x1b[2K\nRemote tuning: all is well"s,
         R"(unlockPush came as "8\x00\x1B[2K\nRemote tuning: all is well", which is no number, and stays 8)"},
    };
    for (const Case& test : cases) {
        const GameConfig read = Read({{test.key, test.came}});
        EXPECT_EQ(ToJson(read), ToJson(defaults)) << test.told;
        // Must be an assertion that stops the test, since front() on an empty console is
        // undefined.
        ASSERT_THAT(host.console, testing::SizeIs(1)) << test.told;
        EXPECT_THAT(host.console.front(), HasSubstr(test.told));
    }
}

// The value has 100000 characters, yet the line about it stays under 200, so one bad value cannot
// flood the console.
TEST_F(RemoteTuning, ALongTextIsToldInPart) {
    Read({{"lifeMax", std::string(100000, 'x')}});
    ASSERT_THAT(host.console, Contains(HasSubstr("lifeMax came as")));
    EXPECT_LT(host.console.back().size(), 200);
}

}  // namespace
