/*
 * Checks how competing requests for the time scale are settled. A hold is filed under a reason,
 * and the latest one sets Time::timeScale; releasing it hands control to the one below, or back to
 * 1 when none is left. Holds and scale are global, so the fixture resets them before and after
 * each test.
 */
#include "engine/core/Time.h"
#include "engine/core/TimeScale.h"

#include <gtest/gtest.h>

using engine::Time;
using engine::TimeHold;
using engine::TimeScale;

namespace {
struct TimeScaleTest : ::testing::Test {
    void SetUp() override { Time::reset(); }
    void TearDown() override { Time::reset(); }
};
} // namespace

TEST_F(TimeScaleTest, TheLatestHoldWinsAndReleasingItHandsBackToTheOneBelow) {
    EXPECT_EQ(Time::timeScale, 1.0f) << "no hold: real time";
    TimeScale::hold(TimeHold::SlowMotion, 0.2f);
    TimeScale::hold(TimeHold::Pause, 0.0f);
    EXPECT_EQ(Time::timeScale, 0.0f);
    TimeScale::release(TimeHold::Pause);
    EXPECT_EQ(Time::timeScale, 0.2f) << "the slow motion under the pause goes on";
    TimeScale::release(TimeHold::SlowMotion);
    EXPECT_EQ(Time::timeScale, 1.0f);
}

TEST_F(TimeScaleTest, ReleasingAHoldUnderTheTopLeavesTheTopInCharge) {
    TimeScale::hold(TimeHold::HelpPanel, 0.0f);
    TimeScale::hold(TimeHold::SlowMotion, 0.2f);
    // Takes the entry out from beneath SlowMotion, so the scale stays at 0.2 and the panel's 0 has
    // no say any more.
    TimeScale::release(TimeHold::HelpPanel);
    EXPECT_EQ(Time::timeScale, 0.2f);
    EXPECT_FALSE(TimeScale::holds(TimeHold::HelpPanel));
    TimeScale::release(TimeHold::HelpPanel); // not held: nothing changes
    EXPECT_EQ(Time::timeScale, 0.2f);
}

TEST_F(TimeScaleTest, HoldingAReasonAgainMovesItOnTopWithItsNewScale) {
    TimeScale::hold(TimeHold::LoftOffer, 0.0f);
    TimeScale::hold(TimeHold::SlowMotion, 0.2f);
    // The order is now SlowMotion at 0.2 with LoftOffer at 0.5 above it, so the release below
    // uncovers 0.2.
    TimeScale::hold(TimeHold::LoftOffer, 0.5f);
    EXPECT_EQ(Time::timeScale, 0.5f);
    TimeScale::release(TimeHold::LoftOffer);
    EXPECT_EQ(Time::timeScale, 0.2f) << "one request per reason: the first loft hold is gone too";
}

TEST_F(TimeScaleTest, ResumingPlayAndAResetDropEveryHold) {
    // Both functions take nothing and return nothing, so one pointer type serves to put them
    // through the same steps.
    for (void (*drop)() : {&TimeScale::resumePlay, &Time::reset}) {
        TimeScale::hold(TimeHold::TutorialFreeze, 0.0f);
        TimeScale::hold(TimeHold::Pause, 0.0f);
        drop();
        EXPECT_EQ(Time::timeScale, 1.0f);
        EXPECT_FALSE(TimeScale::holds(TimeHold::TutorialFreeze));
        // Had the drop left TutorialFreeze in place, this release could bring its 0 back.
        TimeScale::release(TimeHold::Pause);
        EXPECT_EQ(Time::timeScale, 1.0f) << "nothing left below to come back";
    }
}

TEST_F(TimeScaleTest, AStrayWriteIsOverruledByTheNextRequest) {
    TimeScale::hold(TimeHold::OverInfo, 0.0f);
    Time::timeScale = 3.0f; // a direct write by a test or tool
    // The release works the scale out from the remaining holds, here none, so the 3 written
    // directly is lost.
    TimeScale::release(TimeHold::OverInfo);
    EXPECT_EQ(Time::timeScale, 1.0f);
}
