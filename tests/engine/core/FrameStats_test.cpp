#include "engine/core/FrameStats.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {
nlohmann::json reportOf(const engine::FrameStats& s) { return nlohmann::json::parse(s.report()); }
} // namespace

// The bench's percentiles come from 1 % bands: good to about a percent at any run length, from a
// fraction of a microsecond to seconds.
TEST(FrameStatsTest, PercentilesAreWithinAPercentOfTheFrameTimes) {
    engine::FrameStats stats;
    stats.begin();
    for (int i = 1; i <= 1000; ++i) stats.frameDone(static_cast<double>(i));
    const nlohmann::json r = reportOf(stats);
    EXPECT_EQ(r["frames"], 1000);
    EXPECT_NEAR(r["frame_p50_us"].get<double>(), 500.0, 6.0);
    EXPECT_NEAR(r["frame_p99_us"].get<double>(), 990.0, 11.0);

    engine::FrameStats slow;
    slow.begin();
    for (double t : {0.2, 0.3, 2.0e6}) slow.frameDone(t);
    EXPECT_LT(reportOf(slow)["frame_p50_us"].get<double>(), 0.5);
    EXPECT_NEAR(reportOf(slow)["frame_p99_us"].get<double>(), 2.0e6, 2.0e4);
}
