/*
 * Checks that the generator is repeatable from its seed and that ranges and shuffles reach every
 * expected outcome.
 */
#include "engine/core/random.h"

#include <climits>
#include <set>

#include <gtest/gtest.h>

TEST(Random, ASeedGivesThePublishedSequence) {
    EXPECT_EQ(Random(0).Next(), 0xe220a8397b1dcdaf);
}

TEST(Random, RangesLeaveOutTheirEnd) {
    Random random(1);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 2));
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    EXPECT_EQ(random.Range(5, 5), 5);
    // This span is 2^32 - 1, too large for an int, so the width must be computed in a wider type.
    EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(Random, ShuffleReachesEveryOrder) {
    Random random(1);
    std::set<std::string> orders;
    for (int i = 0; i < 200; ++i) {
        std::string letters = "abc";
        random.Shuffle(letters);
        orders.insert(letters);
    }
    // Three letters have 3! = 6 orders.
    EXPECT_EQ(orders.size(), 6u);
}
