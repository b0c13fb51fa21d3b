/*
 * Tests the splash between deliveries: the picture for a result code, whether the ball counts, and
 * what follows. Each test sets up a running match through newBall, calls showSplash with a code
 * and reads the immediate effects before running frames. Codes from 0 up are ball results and hand
 * over in the next frame; negative codes belong to the start of play and wait with their picture.
 * What comes next depends on the mode: another delivery, a chase summary, or the end of the
 * innings.
 */
#include "MatchPanelFixture.h"
#include "engine/ui/Image.h"

using engine::GameObject;
using GM = MenuManger::GAMEMODE;
using MS = MenuManger::MenuState;

namespace {
class InGameSplashTest : public MatchPanelTest {
protected:
    // The pictures up on the splash, in authored order; "bowlercam" when the bowler camera is on.
    std::vector<std::string> pictures() const {
        std::vector<std::string> out;
        // The backdrop "bg" is left out because it is no picture of its own. A child counts by its
        // own switch, whether or not the panel above it is on.
        for (engine::Transform* child : mm->SplashPanel->transform().children())
            if (child->gameObject().activeSelf() && child->gameObject().name != "bg")
                out.push_back(child->gameObject().name);
        if (gm->bowlercam->activeSelf()) out.push_back("bowlercam");
        return out;
    }
    void newBall(GM mode) {
        mm->mode = mode;
        mm->changeState(MS::HUD);
        gm->isGameRunning = true;
        // Starting from 2 instead of 0 shows a counter that was reset as well as one that was not
        // advanced.
        gm->ballno = 2;
        // The camera and the throwing flag may still be set from the previous case and would
        // falsify both checks.
        gm->bowlercam->SetActive(false);
        bowler->isThrowing = false;
    }
};
} // namespace

TEST_F(InGameSplashTest, EachBallCodeShowsItsPictureCountsTheBallAndBowlsTheNext) {
    struct Case {
        int code;
        GM mode;
        std::vector<std::string> shown;
        int counted;
        bool bowls; // the next delivery starts in the following frame
    };
    // The mode matters as much as the code. Code 0 waits for a batsman in a match but bowls on at
    // once in the nets, and code 4 counts a ball in a match but not in the nets.
    const std::vector<Case> cases = {
        {1, GM::OFF, {"b2", "s1"}, 1, true},
        {2, GM::TOURNAMENT, {"b2", "s2"}, 1, true},
        {3, GM::OFF, {"b2", "s3"}, 0, true}, // a wide is not a ball
        {4, GM::OFF, {"b1", "s4"}, 1, true},
        {5, GM::OFF, {"bowlercam"}, 1, true},
        {6, GM::LEVELS_BAT, {"b1", "s6"}, 1, true},
        {0, GM::OFF, {"b2", "s0"}, 0, false}, // the new batsman walks in first
        {4, GM::NETPRACTICE, {"b1", "s4"}, 0, true},
        {0, GM::NETPRACTICE, {"b2", "s0"}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " in " + MenuManger::name(c.mode));
        newBall(c.mode);
        gm->showSplash(c.code);
        EXPECT_EQ(mm->state, MS::SPLASH);
        EXPECT_EQ(pictures(), c.shown);
        EXPECT_EQ(gm->ballno, 2 + c.counted);
        // Here -1 stands for an outcome that has been cleared, which must happen before the frame
        // runs.
        EXPECT_EQ(splashCode(gm->flow.outcome()), -1) << "the next delivery is prepared at once";
        frames(1);
        EXPECT_EQ(mm->state, MS::HUD);
        EXPECT_EQ(bowler->isThrowing, c.bowls);
        EXPECT_FALSE(gm->bowlercam->activeSelf());
    }
}

TEST_F(InGameSplashTest, StartOfPlayCodesWaitTheirPictureThenStartPlayOrTheChaseSummary) {
    struct Case {
        int code;
        GM mode;
        std::vector<std::string> shown;
        int counted;
        bool bowls; // startMatch; otherwise the chase's summary panel comes first
    };
    const std::vector<Case> cases = {
        {-1, GM::OFF, {}, 0, true},
        {-1, GM::LEVELS_BAT, {}, 0, false},
        {-1, GM::LEVELS_BALL, {}, 0, false},
        {-2, GM::LEVELS_BAT, {"b2", "next"}, 0, true},
        {-3, GM::NETPRACTICE, {"b2", "train"}, 0, true},
        {-3, GM::OFF, {"b2", "train"}, 1, true}, // the tutorial match's first splash counts a ball
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " in " + MenuManger::name(c.mode));
        newBall(c.mode);
        gm->showSplash(c.code);
        EXPECT_EQ(pictures(), c.shown);
        EXPECT_EQ(gm->ballno, 2 + c.counted);
        auto* bg = object("SplashPanel/bg")->GetComponent<engine::Image>();
        // Code -1 has no picture, and its backdrop is fully transparent too.
        EXPECT_EQ(bg->color.a, c.code == -1 ? 0.0f : 1.0f);
        // The wait is checked from both sides: still up after 30 frames, gone after 180.
        frames(30);
        EXPECT_EQ(mm->state, MS::SPLASH) << "the picture stays up first";
        EXPECT_FALSE(bowler->isThrowing);
        frames(150);
        EXPECT_EQ(mm->state, MS::HUD);
        // In the two chases, code -1 returns to the HUD without a throw, since the summary has to
        // be confirmed first.
        EXPECT_EQ(bowler->isThrowing, c.bowls);
    }
}

TEST_F(InGameSplashTest, BeatYourBestWicketEndsTheInningsWithoutAnotherBall) {
    newBall(GM::BEAT);
    mm->higherMode = GM::BEAT;
    gm->showSplash(0);
    // The outcome keeps the wicket's 0, where an ordinary ball would already have been cleared to
    // -1.
    EXPECT_EQ(splashCode(gm->flow.outcome()), 0) << "no delivery is prepared";
    frames(1);
    EXPECT_FALSE(gm->isGameRunning);
    EXPECT_FALSE(bowler->isThrowing);
    // The promotion panel passes on to the result, whose first entry offers the last chance.
    EXPECT_EQ(activePanels(*mm), std::vector<std::string>{"LastChancePanel"});
}

TEST_F(InGameSplashTest, NoDeliveryOnceAResultPanelHasOpened) {
    newBall(GM::OFF);
    gm->showSplash(2);
    // The panel opens after the splash but before the frame that would bowl. The hand-over must
    // notice it then, and it leaves the menu in its splash state.
    mm->WinPanel->SetActive(true);
    frames(1);
    EXPECT_FALSE(bowler->isThrowing);
    EXPECT_EQ(mm->state, MS::SPLASH);
}
