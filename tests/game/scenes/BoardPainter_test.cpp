/*
 * Paints forty seeded pictures and measures the pixels of each board in them: contrast between
 * letters and ground, the share of letter pixels, and how wide and how well centred the word is.
 * The words themselves come from wordOn and are gathered over all the seeds to show variety.
 */
#include "game/scenes/BoardPainter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace {
// Relative luminance, for the contrast of two colours.
float luminance(const engine::Color& c) {
    // Undoes the sRGB curve, since the luminance weights apply to linear light: 0.5 becomes about
    // 0.21.
    auto lin = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}
} // namespace

// Every board carries a word, in the middle of the board, large and in colours that read apart.
TEST(BoardPainter, EveryBoardCarriesAWordThatReads) {
    std::set<std::string> words;
    for (uint32_t seed = 0; seed < 40; ++seed) {
        const engine::Bitmap img = BoardPainter::paint(seed);
        ASSERT_EQ(img.width, BoardPainter::width);
        ASSERT_EQ(img.height, BoardPainter::height);
        constexpr int kBoard = BoardPainter::width / BoardPainter::boardsPerPicture;
        for (int b = 0; b < BoardPainter::boardsPerPicture; ++b) {
            SCOPED_TRACE("seed " + std::to_string(seed) + " board " + std::to_string(b));
            words.insert(BoardPainter::wordOn(seed, b));
            const int x0 = b * kBoard;
            // Taken three pixels in from the board's left edge at mid height, so this must stay
            // clear of the letters.
            const engine::Color ground = img.get(x0 + 3, BoardPainter::height / 2);
            const engine::Color ink = img.get(x0 + kBoard / 2, 0); // the band along the top
            const float hi = std::max(luminance(ground), luminance(ink)),
                        lo = std::min(luminance(ground), luminance(ink));
            // The 0.05 keeps the ratio finite for black: white on black gives 1.05 / 0.05 = 21.
            EXPECT_GE((hi + 0.05f) / (lo + 0.05f), 3.0f) << "the letters stand out from their board";
            // The letters: pixels nearer the ink than the ground, between the bands.
            int inked = 0, left = kBoard, right = 0;
            // Three rows at the top and bottom are skipped, or the bands, painted in the ink
            // colour, would count as letters.
            for (int y = 3; y < BoardPainter::height - 3; ++y)
                for (int x = 1; x < kBoard; ++x) {
                    const engine::Color c = img.get(x0 + x, y);
                    auto far = [&](const engine::Color& o) {
                        return std::abs(c.r - o.r) + std::abs(c.g - o.g) + std::abs(c.b - o.b);
                    };
                    if (far(ink) < far(ground)) {
                        ++inked;
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
                }
            const float area = static_cast<float>(kBoard * (BoardPainter::height - 6));
            EXPECT_GT(static_cast<float>(inked) / area, 0.12f) << "a word is written";
            EXPECT_GT(right - left, kBoard / 2) << "across most of the board";
            // Compares the empty columns on the two sides; with no letter found, left stays at
            // kBoard and right at 0, and the width check above fails.
            EXPECT_LE(std::abs(left - (kBoard - 1 - right)), 3) << "centred";
        }
    }
    // The set keeps one copy of each word, so repeats across seeds do not help.
    EXPECT_GE(words.size(), 8u) << "the ring shows many sponsors, not one";
}
