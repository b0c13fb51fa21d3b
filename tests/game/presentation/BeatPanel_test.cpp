/*
 * Checks the end of an innings in the beat-your-best mode: the coins paid, the totals and best
 * score stored, the service calls sent and the buttons of the result panel. endInnings() fakes a
 * finished innings and enters the BEAT state. GameConstants::isAvailedChance steers that entry:
 * while it is false the last-chance offer comes up first, and when a test sets it to true the
 * result panel opens directly.
 */
#include "MatchPanelFixture.h"
#include "game/presentation/BeatPanel.h"

#include <algorithm>

using GM = MenuManger::GAMEMODE;
using MS = MenuManger::MenuState;

namespace {
class BeatPanelTest : public MatchPanelTest {
protected:
    void endInnings(int runs) {
        // The score goes to both the game and GameConstants, so the two agree as the panel opens.
        // Over 2 and ball 5 are what the panel later prints as 2.5.
        mm->mode = mm->higherMode = GM::BEAT;
        gm->score = runs;
        gm->overno = 2;
        gm->ballno = 5;
        GameConstants::totalScoreInBeatForThisMatch = runs;
        mm->changeState(MS::BEAT);
    }
    bool sent(const std::string& call) const {
        return std::find(services.calls.begin(), services.calls.end(), call) != services.calls.end();
    }
};
} // namespace

TEST_F(BeatPanelTest, EachEntryPaysTwentyAndTheResultRecordsTheInnings) {
    setPrefs({{"myCoin", 0}, {"myBest", 30}, {"TotalScoreBeatInYourBest", 100}});
    endInnings(41);
    EXPECT_EQ(activePanels(*mm), std::vector<std::string>{"LastChancePanel"}) << "the offer comes first";
    EXPECT_EQ(pref("myCoin"), 20);
    EXPECT_TRUE(sent("custom:No of win  win=1"));
    EXPECT_TRUE(sent("custom:Beat Your Best Score=30-49"));

    services.calls.clear();
    // Entering again moves on from the offer to the result. Coins are paid both times, 0 + 20 + 20
    // = 40, but the 41 runs join the total once: 100 + 41 = 141.
    mm->changeState(MS::BEAT);
    EXPECT_EQ(activePanels(*mm), std::vector<std::string>{"beatPanel"});
    EXPECT_EQ(pref("myCoin"), 40);
    EXPECT_EQ(pref("TotalScoreBeatInYourBest"), 141);
    EXPECT_FALSE(GameConstants::isAvailedChance);
    EXPECT_TRUE(sent("post:" + engine::ServiceConfig::get("bestScoreBoard") + "=30"));
    EXPECT_EQ(text("beatPanel/Card/scoreBox/score"), "41");
    EXPECT_EQ(text("beatPanel/Card/hsBox/hs"), "30");
    EXPECT_EQ(text("beatPanel/Card/ballsBox/balls"), "2.5");
    EXPECT_EQ(text("beatPanel/Card/CoinBox/coinText"), "40");
}

TEST_F(BeatPanelTest, BelowTheBestCountsALossAndScoresFallInBuckets) {
    setPrefs({{"myBest", 50}});
    GameConstants::isAvailedChance = true;
    endInnings(29);
    EXPECT_TRUE(sent("custom:No of losses  Loses=1"));
    EXPECT_TRUE(sent("custom:Beat Your Best Score=10-29"));

    struct Case {
        int score;
        const char* bucket;
    };
    // Scores on both sides of the limits pin them down: 9 stays in the lowest bucket and 10 leaves
    // it, 49 and 50 part, and 100 opens the top one.
    for (const Case& c : {Case{0, "0-9"}, Case{9, "0-9"}, Case{10, "10-29"}, Case{49, "30-49"}, Case{50, "50-79"},
                          Case{99, "80-99"}, Case{100, "Top-100+"}})
        EXPECT_STREQ(BeatPanel::scoreBucket(c.score), c.bucket) << c.score;
}

TEST_F(BeatPanelTest, TheVideoDoublesTheScoreIntoTheBest) {
    // The innings only equals the best of 25, so the 50 stored later can come from nothing but the
    // doubling.
    setPrefs({{"myBest", 25}});
    GameConstants::isAvailedChance = true;
    endInnings(25);
    ASSERT_TRUE(click("beatPanel/Card/WatchButton"));
    // The click only notes which reward is due. The score changes when the GaveRewardToUser
    // message arrives.
    EXPECT_EQ(mm->REWARDSTATE, MenuManger::REWARD::X2SCORE);
    services.calls.clear();
    mm->beatPanel->SendMessage("GaveRewardToUser");
    EXPECT_EQ(pref("myBest"), 50);
    EXPECT_EQ(text("beatPanel/Card/scoreBox/score"), "50");
    EXPECT_FALSE(active("beatPanel/Card/WatchButton"));
    EXPECT_TRUE(sent("post:" + engine::ServiceConfig::get("bestScoreBoard") + "=50"));
}

TEST_F(BeatPanelTest, HomeKeepsTheModeAndRestartPlaysAgain) {
    GameConstants::isAvailedChance = true;
    endInnings(12);
    ASSERT_TRUE(click("beatPanel/Card/RestartButton"));
    EXPECT_FALSE(GameConstants::isAvailedChance);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, MatchSceneLoader::sceneName);

    // Restart cleared the flag, so it is set again to reach the result panel and its Home button
    // instead of the offer.
    GameConstants::isAvailedChance = true;
    mm->changeState(MS::BEAT);
    ASSERT_TRUE(click("beatPanel/Card/HomeButton"));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "MainMenu");
    EXPECT_EQ(mm->mode, GM::BEAT);
}
