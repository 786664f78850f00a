/*
 * Tries the saturating arithmetic at and beyond the limits of int and of 64 bits, where plain
 * addition would overflow.
 */
#include "base/counting.h"

#include <cstdint>

#include <gtest/gtest.h>

namespace {

constexpr int most = std::numeric_limits<int>::max();
constexpr int least = std::numeric_limits<int>::min();
constexpr std::int64_t wide = std::numeric_limits<std::int64_t>::max();

TEST(Counting, StopsAtTheLimitsOfItsTypeInsteadOfWrappingRound) {
    struct Case {
        int counter;
        std::int64_t amount;
        int sum;
    };
    // Adding `wide` to most - 1, or -wide to `least`, overflows even 64 bits, so widening the
    // counter before adding would not be enough.
    for (const Case& c : {Case{1, 2, 3}, Case{most, 1, most}, Case{most - 1, wide, most}, Case{least, -1, least},
                          Case{least, -wide, least}, Case{least, wide, most}, Case{-5, 5, 0}}) {
        EXPECT_EQ(SaturatingAdd(c.counter, c.amount), c.sum) << c.counter << " + " << c.amount;
    }
    std::int64_t plays = wide;
    // A counter already at its limit stays there.
    CountUp(plays);
    EXPECT_EQ(plays, wide);
    EXPECT_EQ(Saturated<int>(wide), most);
    EXPECT_EQ(Saturated<int>(-wide), least);
    EXPECT_EQ(Saturated<int>(std::uint64_t{7}), 7);
}

}  // namespace
