#include "../menu/MenuScreenFixture.h"
#include "engine/ui/Text.h"
#include "game/career/league/IPLTeamSelection.h"
#include "game/career/league/KnockoutPanelManager.h"

#include <algorithm>
#include <set>

using engine::PlayerPrefs;
using GM = MenuManger::GAMEMODE;
using MS = MenuManger::MenuState;

namespace {
// The league from the main menu: the franchise choice, then the draw panel. Both show over the
// screen before them without changing the menu state.
class KnockoutTest : public MenuScreenTest {
protected:
    MenuManger* mm = nullptr;
    KnockoutPanelManager* draw = nullptr;
    void openChoice(const std::vector<std::pair<std::string, int>>& prefs = {}) {
        mm = &freshMenu(prefs);
        ASSERT_TRUE(click("MainMenuPanel/ModeContent/SecondRow/LeagueButton"));
        ASSERT_TRUE(active("IPLTeamSelection"));
        frames(2); // the screen makes its first choice when it has started
        draw = mm->knockout->GetComponent<KnockoutPanelManager>();
    }
    void select() {
        ASSERT_TRUE(click("IPLTeamSelection/NextButton"));
        ASSERT_TRUE(active("knockout"));
    }
    static std::vector<int> slots(const char* prefix, int n) {
        std::vector<int> out;
        for (int k = 0; k < n; ++k) out.push_back(PlayerPrefs::GetInt(prefix + std::to_string(k), -1));
        return out;
    }
    static std::string shown(const std::string& path) {
        return object("IPLTeamSelection/" + path)->GetComponent<engine::Text>()->text;
    }
    static std::string sideName(const std::string& tie, int side) {
        return object("knockout/Bracket/" + tie + "/Sides/Side" + std::to_string(side) + "Name")
            ->GetComponent<engine::Text>()
            ->text;
    }
    // Plays the player's tie as won: the win panel's next draws the following stage.
    void winTie() {
        mm->changeState(MS::WIN);
        ASSERT_TRUE(click("WinPanel/Card/NextButton"));
    }
};
} // namespace

TEST_F(KnockoutTest, AFreshInstallDrawsTheQuarterFinalsOnTheFirstSelection) {
    mm = &freshMenu();
    EXPECT_FALSE(PlayerPrefs::HasKey("QuarterFinal"));
    openChoice();
    EXPECT_EQ(PlayerPrefs::GetString("QuarterFinal"), "No");
    EXPECT_EQ(pref("SelectedTeamForLeagueIPL"), 0);
    EXPECT_EQ(mm->mode, GM::LEVELS_BAT);
    EXPECT_EQ(mm->higherMode, GM::IPL);
    ASSERT_TRUE(click("IPLTeamSelection/NextTeam"));
    ASSERT_TRUE(click("IPLTeamSelection/NextTeam"));
    EXPECT_EQ(shown("teamName"), draw->iPLTeamList[2].name);
    select();
    EXPECT_EQ(PlayerPrefs::GetString("QuarterFinal"), "Done");
    const std::vector<int> q = slots("QuarterFinalPlayingTeamList", 8);
    EXPECT_EQ(q[0], 2) << "the player's franchise opens the bracket";
    EXPECT_EQ(std::set<int>(q.begin(), q.end()), (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(draw->quarterFinalist, q);
    // The match reads the sides from the game state's team records.
    EXPECT_EQ(mm->MyTeam->shortName, draw->iPLTeamList[2].shortName);
    EXPECT_EQ(mm->EnemyTeam->shortName, draw->iPLTeamList[static_cast<size_t>(q[1])].shortName);
    EXPECT_EQ(mm->mykit->mainTexture, draw->iPLTeamList[2].texture);
    EXPECT_EQ(sideName("QuarterFinal0", 1), draw->iPLTeamList[2].shortName);
    EXPECT_EQ(sideName("QuarterFinal3", 2), draw->iPLTeamList[static_cast<size_t>(q[7])].shortName);
    EXPECT_FALSE(active("knockout/Bracket/QuarterFinal2/Cover"));
    EXPECT_TRUE(active("knockout/Bracket/SemiFinal0/Cover"));
    EXPECT_TRUE(active("knockout/Bracket/QuarterFinal0/NextMatch/Mark"));
}

TEST_F(KnockoutTest, StepsWrapAroundTheEightFranchises) {
    openChoice();
    ASSERT_TRUE(click("IPLTeamSelection/PrevTeam"));
    EXPECT_EQ(pref("SelectedTeamForLeagueIPL"), 7);
    EXPECT_EQ(shown("teamName"), draw->iPLTeamList[7].name);
    ASSERT_TRUE(click("IPLTeamSelection/NextTeam"));
    EXPECT_EQ(pref("SelectedTeamForLeagueIPL"), 0);
}

TEST_F(KnockoutTest, ShowingTheDrawAgainKeepsTheFirstDraw) {
    openChoice();
    select();
    const std::vector<int> first = slots("QuarterFinalPlayingTeamList", 8);
    for (uint32_t seed : {11u, 12u, 13u}) {
        engine::Random::InitState(seed);
        ASSERT_TRUE(click("knockout/TopBar/BackButton"));
        ASSERT_TRUE(active("IPLTeamSelection"));
        select();
        EXPECT_EQ(slots("QuarterFinalPlayingTeamList", 8), first);
    }
}

// Only the player's ties are played: the semi-final opponent is a side of the second
// quarter-final, the final opponent a side of the second semi-final. After the final the bracket
// starts again from the franchise choice.
TEST_F(KnockoutTest, WinsDrawTheNextStageFromTheRightTies) {
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        openChoice();
        engine::Random::InitState(seed);
        select();
        const std::vector<int> q = slots("QuarterFinalPlayingTeamList", 8);
        winTie();
        EXPECT_TRUE(active("knockout"));
        EXPECT_EQ(pref("TournamentProgress"), 1);
        const std::vector<int> s = slots("SemiFinalPlayingTeamList", 4);
        EXPECT_EQ(s[0], q[0]);
        EXPECT_TRUE(s[1] == q[2] || s[1] == q[3]) << s[1];
        EXPECT_TRUE(s[2] == q[4] || s[2] == q[5]) << s[2];
        EXPECT_TRUE(s[3] == q[6] || s[3] == q[7]) << s[3];
        EXPECT_EQ(mm->EnemyTeam->shortName, draw->iPLTeamList[static_cast<size_t>(s[1])].shortName);
        EXPECT_EQ(slots("QuarterFinalPlayingTeamList", 8), q) << "the quarter-finals stay as drawn";
        winTie();
        EXPECT_EQ(pref("TournamentProgress"), 2);
        const std::vector<int> f = slots("FinalPlayingTeamList", 2);
        EXPECT_EQ(f[0], q[0]);
        EXPECT_TRUE(f[1] == s[2] || f[1] == s[3]) << f[1];
        EXPECT_TRUE(active("knockout/Bracket/Final/NextMatch/Mark"));
        EXPECT_FALSE(active("knockout/Bracket/SemiFinal0/NextMatch/Mark"));
        winTie();
        EXPECT_TRUE(active("IPLTeamSelection"));
        EXPECT_FALSE(active("knockout"));
        EXPECT_EQ(pref("TournamentProgress"), 0);
        // The bracket waits for the next knock-out: the later stages are undecided again.
        EXPECT_EQ(draw->final_IPL[0].opponentShortName, draw->unDecidedName);
        EXPECT_EQ(draw->semiFinal_IPL[1].playerShortName, draw->unDecidedName);
    }
}

// The knock-out plays its franchises in two national team records; once the player leaves the
// league every national screen shows the nations again, and the knock-out's own match still
// plays the franchises of its draw.
TEST_F(KnockoutTest, LeavingTheLeagueGivesTheNationsTheirNamesBack) {
    openChoice();
    const std::vector<Team> nations = mm->WorldCup;
    select();
    const std::vector<int> q = slots("QuarterFinalPlayingTeamList", 8);
    const std::string mine = draw->iPLTeamList[static_cast<size_t>(q[0])].shortName;
    const std::string theirs = draw->iPLTeamList[static_cast<size_t>(q[1])].shortName;
    ASSERT_EQ(mm->MyTeam->shortName, mine);

    ASSERT_TRUE(click("knockout/TopBar/BackButton"));
    ASSERT_TRUE(click("IPLTeamSelection/TopBar/BackButton"));
    ASSERT_EQ(mm->state, MS::MAINMENU);
    for (size_t i = 0; i < nations.size(); ++i) {
        SCOPED_TRACE(nations[i].name);
        EXPECT_EQ(mm->WorldCup[i].name, nations[i].name);
        EXPECT_EQ(mm->WorldCup[i].shortName, nations[i].shortName);
        EXPECT_EQ(mm->WorldCup[i].icon, nations[i].icon);
    }
    ASSERT_TRUE(click("MainMenuPanel/ModeContent/SecondRow/QuickButton"));
    ASSERT_NE(object("quickPanel/MyTeams/0/Label"), nullptr);
    for (size_t i = 0; i < nations.size(); ++i) {
        if (engine::GameObject* label = object("quickPanel/MyTeams/" + std::to_string(i) + "/Label")) {
            EXPECT_EQ(label->GetComponent<engine::Text>()->text, nations[i].shortName);
        }
    }

    // Back in the league the draw is kept, and its match is played by the drawn franchises.
    mm->changeState(MS::MAINMENU);
    ASSERT_TRUE(click("MainMenuPanel/ModeContent/SecondRow/LeagueButton"));
    frames(2);
    select();
    addMatchScene();
    ASSERT_TRUE(click("knockout/StartMatch"));
    EXPECT_EQ(MenuManger::instancee->MyTeam->shortName, mine);
    EXPECT_EQ(MenuManger::instancee->EnemyTeam->shortName, theirs);
}
