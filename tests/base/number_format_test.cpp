/*
 * Pins down how numbers become text, by pattern or in plain form, and which texts are taken as
 * numbers. Parsing yields an empty result for a refused text.
 */
#include "base/number_format.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

TEST(NumberFormat, PadsAndRoundsHalvesAwayFromZero) {
    // Rounding can add a digit, as 99.96 becomes 100.0, and a negative value that rounds to zero
    // loses its sign.
    const struct {
        double value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {0, "0.00", "0.00"},
        {7, "#00", "07"},
        {1234, "#00", "1234"},
        {2.5, "0", "3"},
        {-2.5, "00", "-03"},
        {99.96, "00.0", "100.0"},
        {0.0005, "0.000", "0.001"},
        {-0.00001, "0.0", "0.0"},
        {1.5, "0.##", "1.5"},
        {2, "0.##", "2"},
        {1e20, "0", "100000000000000000000"},
        {NAN, "0.0", "NaN"},
    };
    for (const auto& [value, pattern, text] : cases) EXPECT_EQ(FormatNumber(value, pattern), text);
    // As a float 0.285 is really 0.2849999964, so rounding the widened value would give 0.28.
    EXPECT_EQ(FormatNumber(0.285f, "0.00"), "0.29");
}

TEST(NumberFormat, PlainTextShowsNoBinaryNoise) {
    EXPECT_EQ(ToText(0.12f), "0.12");
    EXPECT_EQ(ToText(10.0f), "10");
    EXPECT_EQ(ToText(0.1 + 0.2), "0.3");
    EXPECT_EQ(ToText(1e-5f), "1E-05");
    EXPECT_EQ(ToText(true) + ToText(-3), "True-3");
}

TEST(NumberFormat, ParsesOnlyAWholeFiniteNumber) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseFloat("-1.5e1"), -15.0f);
    EXPECT_EQ(ParseInt64("638000000000000001"), 638'000'000'000'000'001);
    // 2147483648 is one more than an int holds, and just one sign is accepted.
    for (const char* text : {"", "1.5", "12x", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
    for (const char* text : {"", "1,5", "nan", "inf", "1e99"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

}  // namespace
