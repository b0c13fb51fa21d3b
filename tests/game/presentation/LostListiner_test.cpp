/*
 * Drives the panel shown after a lost match and checks the stored results, the texts and the ways
 * out. A helper puts a finished match into the menu and the match controller, then changes the
 * menu state to LOST, which makes the panel do its bookkeeping. The tests then read back
 * preferences, panel texts and recorded service calls, or click a button and look at the mode and
 * scene it leads to. Preferences have to be in place before the state change, because the loss is
 * booked during it.
 */
#include "MatchPanelFixture.h"

#include <algorithm>

using engine::PlayerPrefs;
using GM = MenuManger::GAMEMODE;
using MS = MenuManger::MenuState;
using Prefs = std::vector<std::pair<std::string, int>>;

namespace {
class LostListinerTest : public MatchPanelTest {
protected:
    // The counters go in before the state change, since the panel takes its figures from them as
    // it opens. The fixed score is 12 short of the target after ten full overs.
    void lose(GM mode, GM family, int level) {
        mm->mode = mode;
        mm->higherMode = family;
        mm->currentLevel = level;
        gm->score = 48;
        gm->target = 60;
        gm->overno = 10;
        gm->ballno = 0;
        mm->changeState(MS::LOST);
    }
};
} // namespace

TEST_F(LostListinerTest, ALossPaysNothingAndRecordsTheResult) {
    struct Case {
        const char* what;
        GM mode, family;
        int level;
        // Preferences written before the loss and expected after it. Keys expected at -99 are ones
        // the case never sets, so they show that the loss left them alone: the per-team MATCH
        // counts go up only while MATCHWINBY2 is still 0.
        Prefs before, after;
        bool restartOffered;
    };
    // Teams: the player's is 4, the opponent 2.
    const std::vector<Case> cases = {
        {"challenge, first try",
         GM::LEVELS_BAT,
         GM::OFF,
         2,
         {{"MATCHWINBY2", 0}},
         {{"MATCH4", 1}, {"MATCH2", 1}, {"MATCHWINBY2", 2}},
         true},
        {"challenge won before",
         GM::LEVELS_BALL,
         GM::LEVELMODE,
         2,
         {{"MATCHWINBY2", 4}},
         {{"MATCH4", -99}, {"MATCH2", -99}, {"MATCHWINBY2", 2}},
         true},
        {"world cup fixture", GM::LEVELS_BAT, GM::WORLDCUP, 5, {{"worldcupLEVEL", 3}}, {{"worldcupLEVEL", 6}}, true},
        {"world cup final",
         GM::LEVELS_BAT,
         GM::WORLDCUP,
         11,
         {{"worldcupLEVEL", 11}, {"worldcupLEVEL4", 1}, {"myWorldCupSelectedTeam", 3}},
         {{"worldcupLEVEL", 1}, {"worldcupLEVEL4", 0}, {"myWorldCupSelectedTeam", -1}},
         false},
        {"tournament group match 1", GM::TOURNAMENT, GM::OFF, 1, {{"ASIAN", 0}}, {{"ASIAN0", 2}, {"ASIAN", 1}}, true},
        {"tournament semi-final", GM::TOURNAMENT, GM::OFF, 1, {{"ASIAN", 3}}, {{"ASIAN3", -99}, {"ASIAN", 4}}, true},
        {"tournament final", GM::TOURNAMENT, GM::OFF, 1, {{"ASIAN", 4}}, {{"ASIAN4", -99}, {"ASIAN", 4}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Wiped for each case, otherwise cup progress left by one row would decide the outcome of
        // the next.
        PlayerPrefs::DeleteAll();
        setPrefs({{"myCoin", 100}, {"myMatchLose", 3}, {"mySelectedTeam", 4}, {"enemySelectedTeam", 2}});
        setPrefs(c.before);
        services.calls.clear();
        lose(c.mode, c.family, c.level);
        EXPECT_EQ(pref("myCoin"), 100);
        EXPECT_EQ(pref("myMatchLose"), 4);
        for (const auto& [key, value] : c.after) EXPECT_EQ(pref(key), value) << key;
        EXPECT_EQ(active("LostPanel/Card/RestartButton"), c.restartOffered);
        EXPECT_EQ(active("LostPanel/Card/QuitCupButton"), c.mode == GM::TOURNAMENT);
        // Searched for in the whole list because its position among the other calls does not
        // matter; clearing the list above keeps an earlier case from satisfying it.
        EXPECT_NE(std::find(services.calls.begin(), services.calls.end(), "custom:No of losses  Loses=1"),
                  services.calls.end());
        EXPECT_FALSE(gm->isGameRunning);
        EXPECT_EQ(engine::Time::timeScale, 1.0f);
    }
}

TEST_F(LostListinerTest, ShowsTheShortfallAndLeadsHomeOrBackToTheCup) {
    lose(GM::LEVELS_BAT, GM::OFF, 1);
    EXPECT_EQ(text("LostPanel/Card/scoreBox/score"), "48");
    EXPECT_EQ(text("LostPanel/Card/ballsBox/balls"), "10.0");
    EXPECT_EQ(text("LostPanel/Card/margin"), "LOST BY 12 RUNS");

    // A tournament loss keeps its mode and goes to the VS screen, while the single match below
    // drops the mode and loads the main menu.
    lose(GM::TOURNAMENT, GM::OFF, 1);
    ASSERT_TRUE(click("LostPanel/Card/HomeButton"));
    EXPECT_EQ(mm->state, MS::VS);
    EXPECT_EQ(mm->mode, GM::TOURNAMENT);

    lose(GM::LEVELS_BAT, GM::OFF, 1);
    ASSERT_TRUE(click("LostPanel/Card/HomeButton"));
    EXPECT_EQ(mm->mode, GM::OFF);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "MainMenu");
}

TEST_F(LostListinerTest, QuittingTheCupStartsItAgain) {
    setPrefs({{"ASIAN", 2}, {"ASIAN0", 1}});
    lose(GM::TOURNAMENT, GM::OFF, 1);
    ASSERT_TRUE(click("LostPanel/Card/QuitCupButton"));
    // The loss has already written cup results by now, so the zeros must come from the quit
    // button.
    for (const char* key : {"ASIAN", "ASIAN0", "ASIAN1", "ASIAN2"}) EXPECT_EQ(pref(key), 0) << key;
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "MainMenu");
}
