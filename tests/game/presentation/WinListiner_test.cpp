/*
 * Drives the panel shown after a won match and checks the payout, the progress of each mode, the
 * texts and the buttons. A helper sets mode, family, level and match counters and changes the menu
 * state to WIN or to the trophy state, and that change pays the coins and writes the progress. The
 * tests compare preferences before and after, then click on to see which panel or scene follows.
 * Preferences must be written before the helper runs, since the panel reads them as it books the
 * result.
 */
#include "MatchPanelFixture.h"
#include "engine/audio/AudioSource.h"
#include "game/presentation/SoundManager.h"

#include <algorithm>

using engine::PlayerPrefs;
using GM = MenuManger::GAMEMODE;
using MS = MenuManger::MenuState;
using Prefs = std::vector<std::pair<std::string, int>>;

namespace {
class WinListinerTest : public MatchPanelTest {
protected:
    // Ends a chase of 60 at 64 for 4 after 7.3 overs. The result can be replaced, so the knockout
    // trophy panel is tested with the same match.
    void finish(GM mode, GM family, int level, MS result = MS::WIN) {
        mm->mode = mode;
        mm->higherMode = family;
        mm->currentLevel = level;
        gm->score = 64;
        gm->target = 60;
        gm->wiketno = 4;
        gm->overno = 7;
        gm->ballno = 3;
        mm->changeState(result);
    }
};
} // namespace

// Progress goes forward only when the newest level is won: level 3 moves CLEVEL from 3 to 4 but
// leaves a CLEVEL of 9 alone, and replaying map level 2 leaves LevelMapPref at 7. A challenge that
// already had a result does not count again in the per-team MATCH keys.
TEST_F(WinListinerTest, AWinPaysTwentyCoinsAndMovesTheModeOn) {
    struct Case {
        const char* what;
        GM mode, family;
        int level;
        // As in a row's expected -99, a key may be listed to show that it stays unwritten, for
        // instance myMatchWin in a quick match.
        Prefs before, after;
        int levelAfter = 0; // the game state's level once the panel has run, when it moves
    };
    // Teams: the player's is 4, the opponent 2.
    const std::vector<Case> cases = {
        {"challenge, first win",
         GM::LEVELS_BAT,
         GM::OFF,
         3,
         {{"MATCHWINBY3", 0}, {"CLEVEL", 3}},
         {{"MATCH4", 1}, {"MATCH2", 1}, {"MATCHWINBY3", 4}, {"myMatchWin", 1}, {"LEVEL4", 1}, {"CLEVEL", 4}}},
        {"challenge won after a loss",
         GM::LEVELS_BALL,
         GM::OFF,
         3,
         {{"MATCHWINBY3", 2}, {"CLEVEL", 9}},
         {{"MATCH4", -99}, {"MATCH2", -99}, {"MATCHWINBY3", 4}, {"myMatchWin", 1}, {"LEVEL4", 1}, {"CLEVEL", 9}}},
        {"level map past level 4",
         GM::LEVELS_BAT,
         GM::LEVELMODE,
         5,
         {{"LevelMapPref", 5}, {"ModeCounter", 2}},
         {{"LevelMapPref", 6}, {"ModeCounter", 3}, {"Mode3", 1}, {"LEVEL6", -99}}},
        {"level map, early level",
         GM::LEVELS_BAT,
         GM::LEVELMODE,
         2,
         {{"LevelMapPref", 2}, {"ModeCounter", 2}},
         {{"LevelMapPref", 3}, {"ModeCounter", 2}}},
        {"level map, replayed level", GM::LEVELS_BAT, GM::LEVELMODE, 2, {{"LevelMapPref", 7}}, {{"LevelMapPref", 7}}},
        {"world cup fixture",
         GM::LEVELS_BAT,
         GM::WORLDCUP,
         3,
         {{"worldcupLEVEL", 3}},
         {{"worldcupLEVEL3", 1}, {"worldcupLEVEL", 4}, {"myMatchWin", -99}, {"MATCHWINBY3", -99}}},
        {"world cup fixture 10",
         GM::LEVELS_BALL,
         GM::WORLDCUP,
         10,
         {{"worldcupLEVEL", 10}},
         {{"worldcupLEVEL", 11}},
         11},
        {"tournament group match", GM::TOURNAMENT, GM::OFF, 1, {{"ASIAN", 1}}, {{"ASIAN1", 1}, {"ASIAN", 2}}},
        {"tournament final",
         GM::TOURNAMENT,
         GM::OFF,
         1,
         {{"ASIAN", 4}, {"ASIAN0", 1}, {"ASIAN2", 2}},
         {{"ASIAN4", 1}, {"ASIAN0", 0}, {"ASIAN2", 0}, {"ASIAN", 0}}},
        {"quick match", GM::OFF, GM::OFF, 3, {}, {{"myMatchWin", -99}, {"LEVEL4", -99}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerPrefs::DeleteAll();
        setPrefs({{"myCoin", 100}, {"mySelectedTeam", 4}, {"enemySelectedTeam", 2}});
        setPrefs(c.before);
        services.calls.clear();
        finish(c.mode, c.family, c.level);
        // The 20 coins are paid in every row, the quick match included, which records no progress.
        EXPECT_EQ(pref("myCoin"), 120);
        EXPECT_EQ(text("WinPanel/Card/CoinBox/coinText"), "120");
        for (const auto& [key, value] : c.after) EXPECT_EQ(pref(key), value) << key;
        EXPECT_NE(std::find(services.calls.begin(), services.calls.end(), "custom:No of win  win=1"),
                  services.calls.end());
        EXPECT_FALSE(gm->isGameRunning);
        EXPECT_EQ(engine::Time::timeScale, 1.0f);
        // Zero means that the row makes no claim about the level. Winning world cup fixture 10
        // moves both fields to 11, the final.
        if (c.levelAfter) {
            EXPECT_EQ(mm->currentLevel, c.levelAfter);
            EXPECT_EQ(mm->challangeno, c.levelAfter);
        }
    }
}

TEST_F(WinListinerTest, ShowsTheResultAndTheDoubleRewardVideoPaysAgain) {
    // The 10 coins become 30 with the win and 50 after the video, so the reward adds the same 20
    // again and does not double the balance.
    setPrefs({{"myCoin", 10}});
    finish(GM::LEVELS_BAT, GM::OFF, 2);
    EXPECT_EQ(text("WinPanel/Card/scoreBox/score"), "64");
    EXPECT_EQ(text("WinPanel/Card/ballsBox/balls"), "7.3");
    // Ten wickets less the four that fell leaves six.
    EXPECT_EQ(text("WinPanel/Card/margin"), "WON BY 6 WICKETS");
    EXPECT_EQ(text("WinPanel/Card/Header/Title"), "YOU WON!");

    ASSERT_TRUE(click("WinPanel/Card/WatchButton"));
    // The click only notes which reward is wanted and asks for the video. The coins come with the
    // GaveRewardToUser message, which the test sends in place of the finished video.
    EXPECT_EQ(mm->REWARDSTATE, MenuManger::REWARD::DOUBLEREWARD);
    EXPECT_EQ(services.calls.back(), "show:rewarded");
    mm->WinPanel->SendMessage("GaveRewardToUser");
    EXPECT_EQ(pref("myCoin"), 50);
    EXPECT_EQ(text("WinPanel/Card/CoinBox/coinText"), "50");
}

// The family picks the next panel, and within IPL the progress does: 1 leads to the knockout and
// becomes 2, while 2 ends the run, goes back to team selection and resets to 0.
TEST_F(WinListinerTest, NextLeadsToTheModeScreen) {
    struct Case {
        GM family;
        int progress;
        const char* panel;
        int progressAfter;
    };
    for (const Case& c : {Case{GM::WORLDCUP, 0, "WorldCupPanel", 0}, Case{GM::LEVELMODE, 0, "LevelMapPanel", 0},
                          Case{GM::IPL, 1, "knockout", 2}, Case{GM::IPL, 2, "IPLTeamSelection", 0},
                          Case{GM::OFF, 0, "challangePanel", 0}}) {
        SCOPED_TRACE(MenuManger::name(c.family));
        // Written in each round, because the round before may have changed it.
        PlayerPrefs::SetInt("TournamentProgress", c.progress);
        finish(GM::LEVELS_BAT, c.family, 1);
        ASSERT_TRUE(click("WinPanel/Card/NextButton"));
        // Comparing the whole list also proves that the win panel itself has closed.
        EXPECT_EQ(activePanels(*mm), std::vector<std::string>{c.panel});
        EXPECT_EQ(pref("TournamentProgress"), c.progressAfter);
        EXPECT_TRUE(SoundManager::instance->bg->isPlaying()) << "the menu music is back";
    }
}

// Starts from progress 2, the last step, so the click must give the same panel and reset as the
// IPL row above with that progress.
TEST_F(WinListinerTest, TheKnockoutTrophyPanelPaysAndLeadsOnLikeTheWinPanel) {
    setPrefs({{"myCoin", 0}, {"TournamentProgress", 2}});
    finish(GM::LEVELS_BAT, GM::IPL, 1, MS::IPLTROPHY);
    EXPECT_EQ(pref("myCoin"), 20);
    EXPECT_EQ(text("IPLTrophy/Card/Header/Title"), "CHAMPIONS!");
    ASSERT_TRUE(click("IPLTrophy/Card/NextButton"));
    EXPECT_EQ(activePanels(*mm), std::vector<std::string>{"IPLTeamSelection"});
    EXPECT_EQ(pref("TournamentProgress"), 0);
}

TEST_F(WinListinerTest, HomeClearsTheModeAndRestartReplays) {
    finish(GM::LEVELS_BAT, GM::WORLDCUP, 1);
    ASSERT_TRUE(click("WinPanel/Card/RestartButton"));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, MatchSceneLoader::sceneName);
    EXPECT_EQ(mm->mode, GM::LEVELS_BAT);

    // The state is changed directly, without the helper, so the mode and family are still those
    // kept through the restart and the Home click has something to clear.
    mm->changeState(MS::WIN);
    ASSERT_TRUE(click("WinPanel/Card/HomeButton"));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "MainMenu");
    EXPECT_EQ(mm->mode, GM::OFF);
    EXPECT_EQ(mm->higherMode, GM::OFF);
}
