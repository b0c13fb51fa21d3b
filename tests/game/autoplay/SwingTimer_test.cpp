#include "game/autoplay/SwingTimer.h"

#include <gtest/gtest.h>

using engine::Vector3;

namespace {
// A delivery along the pitch at `before` m/s that pitches at z = 0 and leaves it at `after`.
struct Delivery {
    float before, after;
    Vector3 velocityAt(float z, bool rising) const { return {0, rising ? 2.0f : -2.0f, -(z > 0 ? before : after)}; }
};
} // namespace

TEST(AutoPlaySwing, TheFirstBouncerIsMisjudgedAndTheNextTimedFromItsKick) {
    SwingTimer timer;
    const int bouncer = 6;
    const Delivery kick{10.0f, 25.0f};
    const float contactZ = -5.0f;
    // Seen 10 m before the pitch: 1 s to pitch, then 5 m at the pace it is expected to keep.
    timer.release(bouncer, 0.0f);
    EXPECT_FLOAT_EQ(*timer.secondsTo(contactZ, {0, 1, 10}, kick.velocityAt(10, false)), 1.5f);
    timer.watch(kick.velocityAt(1, false));
    timer.watch(kick.velocityAt(-0.1f, true)); // off the pitch, much faster
    EXPECT_FLOAT_EQ(timer.paceOffPitch(bouncer), 2.5f);
    EXPECT_FLOAT_EQ(*timer.secondsTo(contactZ, {0, 1, -1}, kick.velocityAt(-1, true)), 0.16f);

    // The next one of that kind is timed right before it lands; other kinds are not affected.
    timer.release(bouncer, 0.0f);
    EXPECT_FLOAT_EQ(*timer.secondsTo(contactZ, {0, 1, 10}, kick.velocityAt(10, false)), 1.2f);
    EXPECT_FLOAT_EQ(timer.paceOffPitch(bouncer + 1), 1.0f);
    // Gone past the contact point, or not coming at all: nothing to time.
    EXPECT_FALSE(timer.secondsTo(contactZ, {0, 1, -6}, kick.velocityAt(-6, true)));
    EXPECT_FALSE(timer.secondsTo(contactZ, {0, 0, -2}, Vector3{}));
}
