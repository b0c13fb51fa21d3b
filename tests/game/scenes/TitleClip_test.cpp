/*
 * Paints the title clip at chosen moments and renders its soundtrack, then judges both by
 * measurement rather than against stored pictures or sound. Frames are compared through channel
 * means and counts of changed pixels, and sound through its length and its loudness in time
 * windows. Each frame is painted into a new Bitmap, so a result can't lean on pixels left by an
 * earlier call.
 */
#include "game/scenes/TitleClip.h"

#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Bitmap;
using engine::Color;

namespace {
// Starts at the channel's offset and steps four bytes, one RGBA pixel, at a time; the result runs
// from 0 to 1. The bitmap must hold at least one pixel.
float meanOf(const Bitmap& b, int channel) {
    double sum = 0;
    for (size_t i = static_cast<size_t>(channel); i < b.rgba.size(); i += 4) sum += b.rgba[i];
    return static_cast<float>(sum / static_cast<double>(b.rgba.size() / 4) / 255.0);
}

// Alpha is ignored. Both bitmaps must have the same size, since the loop runs over a's bytes and
// reads b at the same index.
size_t differingPixels(const Bitmap& a, const Bitmap& b) {
    size_t n = 0;
    for (size_t i = 0; i < a.rgba.size(); i += 4)
        if (a.rgba[i] != b.rgba[i] || a.rgba[i + 1] != b.rgba[i + 1] || a.rgba[i + 2] != b.rgba[i + 2]) ++n;
    return n;
}

Bitmap frameAt(double t, const Bitmap* title = nullptr) {
    Bitmap b;
    TitleClip::paintFrame(t, b, title);
    return b;
}
} // namespace

TEST(TitleClipFrames, TheClipMovesOnAPitchGreenFieldAndFadesOut) {
    Bitmap start = frameAt(0.0);
    EXPECT_EQ(start.width, TitleClip::kWidth);
    EXPECT_EQ(start.height, TitleClip::kHeight);
    EXPECT_GT(meanOf(start, 1), meanOf(start, 0) + 0.15f) << "green";
    EXPECT_EQ(start.rgba, frameAt(0.0).rgba) << "the same frame every time";
    // The ball flies: consecutive moments differ, and more so further apart.
    EXPECT_GT(differingPixels(frameAt(0.5), frameAt(0.6)), 200u);
    EXPECT_GT(differingPixels(frameAt(1.5), frameAt(2.0)), 200u);
    // A title, when there is one, shows from the middle of the clip on.
    Bitmap title(200, 60, Color::white());
    EXPECT_EQ(frameAt(1.0, &title).rgba, frameAt(1.0).rgba);
    // The title holds 200 x 60 = 12000 pixels, so drawing it at its own size could not pass; it
    // has to change more of the frame than that.
    EXPECT_GT(differingPixels(frameAt(3.0, &title), frameAt(3.0)), 200u * 60u);
    Bitmap end = frameAt(TitleClip::kLength);
    EXPECT_LT(meanOf(end, 1), 0.02f) << "faded to black";
}

TEST(TitleClipSound, TheSoundtrackLastsAsLongAsThePicture) {
    auto clip = TitleClip::soundtrack();
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->length(), TitleClip::kLength, 0.01f);
    // Quiet before the ball arrives at the stumps, loud at the crack.
    auto rms = [&](float from, float to) {
        double sum = 0;
        size_t a = static_cast<size_t>(from * static_cast<float>(clip->frequency())),
               b = static_cast<size_t>(to * static_cast<float>(clip->frequency()));
        // Root mean square over the samples of channel 0 from a up to but not including b, so the
        // window must not be empty.
        for (size_t i = a; i < b; ++i) sum += clip->sample(i, 0) * clip->sample(i, 0);
        return std::sqrt(sum / static_cast<double>(b - a));
    };
    EXPECT_GT(rms(1.5f, 1.55f), 4 * rms(0.0f, 0.3f));
    EXPECT_GT(rms(2.5f, 3.5f), 0.02);
}
