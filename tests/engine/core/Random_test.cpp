/*
 * Checks that random draws stay in their ranges and can be replayed from a seed. Integer ranges
 * leave out the top value, while float ranges may reach it. The generator is shared state, so the
 * sampling loops seed it first and a failure repeats with the same draws.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <set>

using engine::Random;

TEST(Random, IntegerRangeExcludesTopAndCoversTheRest) {
    Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    // An empty range gives back its low end, and a range one wide can give nothing else.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(-3, -2), -3);
}

TEST(Random, FloatRangeStaysInsideBothEnds) {
    Random::InitState(11);
    for (int i = 0; i < 2000; ++i) {
        float v = Random::Range(15.5f, 18.5f);
        ASSERT_GE(v, 15.5f);
        ASSERT_LE(v, 18.5f);
    }
    EXPECT_FLOAT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

TEST(Random, SameSeedSameSequence) {
    Random::InitState(42);
    int a[8];
    for (int& v : a) v = Random::Range(0, 1000);
    Random::InitState(42);
    for (int v : a) EXPECT_EQ(Random::Range(0, 1000), v);
    Random::InitState(43);
    int same = 0;
    for (int v : a) same += Random::Range(0, 1000) == v;
    // Another seed may match in some places by chance, so only eight matches out of eight count as
    // a failure.
    EXPECT_LT(same, 8);
}
