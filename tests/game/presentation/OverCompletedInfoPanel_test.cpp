/*
 * Checks that the end-of-over panel shows the totals, freezes the clock and stays up until its own
 * button closes it.
 */
#include "MatchPanelFixture.h"

using MS = MenuManger::MenuState;

namespace {
class OverCompletedInfoPanelTest : public MatchPanelTest {
protected:
    void endOver() {
        gm->score = 23;
        gm->wiketno = 2;
        gm->overno = 3;
        mm->changeState(MS::OVER);
    }
};
} // namespace

TEST_F(OverCompletedInfoPanelTest, ShowsTheOverStaysOverTheHudAndItsButtonClosesIt) {
    endOver();
    EXPECT_EQ(text("overPanel/Card/totalScore"), "SCORE: 23/2");
    // The over number counts from 0, so overno 3 is the fourth over and reads 4.0 once it is
    // complete.
    EXPECT_EQ(text("overPanel/Card/totalOvers"), "OVERS: 4.0");
    mm->changeState(MS::HUD);
    frames(60);
    EXPECT_TRUE(mm->overPanel->activeSelf()) << "a menu change does not hide it";
    EXPECT_EQ(engine::Time::timeScale, 0.0f) << "the clock stands while it is read";

    ASSERT_TRUE(click("overPanel/Card/ContinueButton"));
    EXPECT_FALSE(mm->overPanel->activeSelf());
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_EQ(services.calls.back(), "hideNativeBanner");
}

TEST_F(OverCompletedInfoPanelTest, ClosedAtOnceItDoesNotFreezeTheMatchLater) {
    endOver();
    ASSERT_TRUE(click("overPanel/Card/ContinueButton"));
    // Two seconds of frames give any delayed freeze time to strike after the early close.
    frames(120);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
}
