/*
 * Tests the last-chance offer that comes between a lost match and its result. The fixture enters
 * the LASTCHANCE state and runs a frame, after which the menu either stays on the offer or has
 * moved on to the result. That depends on whether a video can be shown and whether the chance is
 * still unspent. The result is LOST for levels and BEAT for beat-your-best.
 */
#include "MatchPanelFixture.h"
#include <algorithm>

using GM = MenuManger::GAMEMODE;
using MS = MenuManger::MenuState;

namespace {
class LastChanceListinerTest : public MatchPanelTest {
protected:
    void loseMatch(GM mode, GM family) {
        mm->mode = mode;
        mm->higherMode = family;
        // The mode and its family must be set first, because the offer's text and the result that
        // follows depend on them.
        mm->changeState(MS::LASTCHANCE);
        frames(1);
    }
};
} // namespace

TEST_F(LastChanceListinerTest, TheOfferStandsOncePerMatchWhileAVideoCanPlay) {
    struct Case {
        GM mode;
        const char* description;
    };
    for (const Case& c : {Case{GM::LEVELS_BAT, "Watch video to add 1 over and 1 wicket"},
                          Case{GM::LEVELS_BALL, "Watch video to add 10 runs to the target score"}}) {
        SCOPED_TRACE(MenuManger::name(c.mode));
        services.online = true;
        // Renewed for each case, since showing the offer in the previous one has used it up.
        mm->haslastChance = true;
        loseMatch(c.mode, GM::OFF);
        EXPECT_EQ(mm->state, MS::LASTCHANCE);
        EXPECT_FALSE(mm->haslastChance);
        EXPECT_EQ(text("LastChancePanel/Card/description"), c.description);
        EXPECT_TRUE(active("LastChancePanel/Card/notNowButtonForOther"));
        EXPECT_FALSE(active("LastChancePanel/Card/notNowButtonForBeat"));
        ASSERT_TRUE(click("LastChancePanel/Card/WatchButton"));
        // The click records what the reward is for and asks for the video.
        EXPECT_EQ(mm->REWARDSTATE, MenuManger::REWARD::LASTCHANCE);
        EXPECT_NE(std::find(services.calls.begin(), services.calls.end(), "show:rewarded"), services.calls.end());

        // Nothing but the spent chance differs from the first loss, so it alone sends the menu on
        // to the result.
        loseMatch(c.mode, GM::OFF);
        EXPECT_EQ(mm->state, MS::LOST) << "the chance is spent";
    }
}

TEST_F(LastChanceListinerTest, WithoutAVideoTheResultFollows) {
    services.videoReady = false;
    mm->haslastChance = true;
    loseMatch(GM::LEVELS_BAT, GM::OFF);
    EXPECT_EQ(mm->state, MS::LOST);
    // An offer that could not be made does not use up the chance.
    EXPECT_TRUE(mm->haslastChance);
    EXPECT_EQ(activePanels(*mm), std::vector<std::string>{"LostPanel"});

    loseMatch(GM::BEAT, GM::BEAT);
    EXPECT_EQ(mm->state, MS::BEAT);
}

TEST_F(LastChanceListinerTest, NotNowGoesOnToTheResult) {
    services.online = true;
    mm->haslastChance = true;
    loseMatch(GM::LEVELS_BALL, GM::OFF);
    ASSERT_TRUE(click("LastChancePanel/Card/notNowButtonForOther"));
    EXPECT_EQ(mm->state, MS::LOST);

    // Beat-your-best: the first result shows the offer in place of its panel, with its own not-now.
    mm->mode = mm->higherMode = GM::BEAT;
    mm->changeState(MS::BEAT);
    EXPECT_EQ(activePanels(*mm), std::vector<std::string>{"LastChancePanel"});
    EXPECT_FALSE(active("LastChancePanel/Card/notNowButtonForOther"));
    // Online, the first beat screen opens the board over the offer.
    ASSERT_TRUE(click("LeaderboardPanel/Card/CloseButton"));
    // The board lies over the offer and has to be closed before this button is pressed.
    ASSERT_TRUE(click("LastChancePanel/Card/notNowButtonForBeat"));
    EXPECT_EQ(activePanels(*mm), std::vector<std::string>{"beatPanel"});
}
