#include "engine/render/TextureDownscale.h"

#include <gtest/gtest.h>

using engine::downscale;

namespace {
std::vector<uint8_t> grey(std::initializer_list<uint8_t> values) {
    std::vector<uint8_t> rgba;
    for (uint8_t v : values) rgba.insert(rgba.end(), {v, v, v, 255});
    return rgba;
}
} // namespace

// Each halving averages 2x2 blocks, rounding to nearest; sizes halve down to one pixel, an odd
// last column is left out, and no halving gives the pixels back as they were.
TEST(TextureDownscale, HalvesByAveragingBlocks) {
    // 4x2: the left block averages 0,10,20,30; the right 100,100,100,101.
    const auto four = grey({0, 10, 100, 100, 20, 30, 100, 101});
    auto half = downscale(four, 4, 2, 1);
    ASSERT_EQ(half.width, 2);
    ASSERT_EQ(half.height, 1);
    EXPECT_EQ(half.rgba, grey({15, 100}));

    auto quarter = downscale(four, 4, 2, 2);
    EXPECT_EQ(quarter.width, 1);
    EXPECT_EQ(quarter.height, 1);
    EXPECT_EQ(quarter.rgba, grey({58}));
    EXPECT_EQ(downscale(four, 4, 2, 9).rgba, quarter.rgba) << "one pixel stays one pixel";

    // 3x1: the odd last column is left out; the single row averages with itself.
    auto odd = downscale(grey({10, 20, 200}), 3, 1, 1);
    EXPECT_EQ(odd.width, 1);
    EXPECT_EQ(odd.rgba, grey({15}));

    auto same = downscale(four, 4, 2, 0);
    EXPECT_EQ(same.width, 4);
    EXPECT_EQ(same.rgba, four);
}
