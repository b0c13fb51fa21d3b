/*
 * Drives the team choice screen of the beat-your-best mode through its arrows, grids and
 * navigation buttons. Two pairs of stored numbers matter: SelectedTeam and SelectedEnemy hold what
 * was picked on the screen, while mySelectedTeam and enemySelectedTeam hold what the game will
 * play. The pairs may differ while a pick clashes, but the played pair must never name one team
 * twice. Each test opens the screen with open, acts through click, and compares settings,
 * counters, team pointers and labels with expectTeams.
 */
#include "../menu/MenuScreenFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/MainMenuListiner.h"
#include "game/modes/BestSelectionListiner.h"
#include "game/presentation/ScoreBoardMenu.h"

using engine::Button;
using MS = MenuManger::MenuState;
using GM = MenuManger::GAMEMODE;

namespace {
class BestElevenTest : public MenuScreenTest {
protected:
    MenuManger* mm = nullptr;
    BestSelectionListiner* b = nullptr;
    // Opens the screen with the beat-your-best button of a player past the tutorial.
    void open(std::vector<std::pair<std::string, int>> prefs = {}) {
        prefs.emplace_back("TutorialManager", 1);
        mm = &freshMenu(prefs);
        ASSERT_TRUE(click("MainMenuPanel/ModeContent/ModeRow/BeatButton"));
        b = mm->BestSelectionPanel->GetComponent<BestSelectionListiner>();
        ASSERT_NE(b, nullptr);
        ASSERT_EQ(mm->state, MS::BESTSELECTION);
    }
    int last() const { return static_cast<int>(b->allTeamNames.size()) - 1; }
    // The two teams the game will play and the screen shows, as team numbers.
    void expectTeams(int mine, int theirs) const {
        EXPECT_EQ(pref("mySelectedTeam"), mine);
        EXPECT_EQ(pref("enemySelectedTeam"), theirs);
        EXPECT_EQ(b->counterPlayer, mine);
        EXPECT_EQ(b->counterEnemy, theirs);
        EXPECT_EQ(mm->MyTeam, &mm->WorldCup.at(static_cast<size_t>(mine)));
        EXPECT_EQ(mm->EnemyTeam, &mm->WorldCup.at(static_cast<size_t>(theirs)));
        EXPECT_EQ(b->showPlayerTeamName->text, mm->WorldCup.at(static_cast<size_t>(mine)).name);
        EXPECT_EQ(b->showenemyTeamName->text, mm->WorldCup.at(static_cast<size_t>(theirs)).name);
        EXPECT_EQ(b->myteamname->text, mm->MyTeam->name);
        EXPECT_EQ(b->enemyTeamname->text, mm->EnemyTeam->name);
        EXPECT_EQ(b->showPlayerTeamFlag->sprite, engine::Texture::named(mm->MyTeam->icon));
        EXPECT_EQ(mm->mode, GM::BEAT);
    }
    static float scaleOf(Button* button) { return button->transform().localScale.x; }
    // Grid buttons at the picked scale, by team number.
    static std::vector<int> picked(const std::vector<Button*>& grid) {
        std::vector<int> out;
        for (size_t i = 0; i < grid.size(); ++i)
            if (grid[i] && scaleOf(grid[i]) > 1.0f) out.push_back(static_cast<int>(i));
        return out;
    }
    bool warned() const { return b->warnText->activeSelf(); }
};
} // namespace

TEST_F(BestElevenTest, OpensOnTheStoredTeamsAndNeverOnOneTeamTwice) {
    struct Case {
        int team, enemy; // stored; -1 absent
        int mine, theirs; // shown and played
    };
    // With nothing stored the screen opens on 1 v 2, and 7 v 3 is kept as it is. When both sides
    // are equal the player's team stays and the opponent moves: 10 v 10 and 4 v 4 both end with
    // opponent 5.
    for (const Case& c : {Case{-1, -1, 1, 2}, Case{10, 10, 10, 5}, Case{4, 4, 4, 5}, Case{7, 3, 7, 3}}) {
        SCOPED_TRACE(std::to_string(c.team) + " v " + std::to_string(c.enemy));
        std::vector<std::pair<std::string, int>> prefs;
        // For -1 the list stays empty, so the settings are absent rather than stored as -1.
        if (c.team >= 0) prefs = {{"SelectedTeam", c.team}, {"SelectedEnemy", c.enemy}};
        open(prefs);
        expectTeams(c.mine, c.theirs);
        EXPECT_EQ(picked(b->myteams), std::vector<int>{c.mine});
        EXPECT_EQ(picked(b->enemyteams), std::vector<int>{c.theirs});
        EXPECT_EQ(mm->mykit->mainTexture, mm->allKitsTextures.at(static_cast<size_t>(c.mine)));
        EXPECT_FALSE(warned());
        EXPECT_EQ(pref("LEAGUE"), 1);
        EXPECT_EQ(pref("ENEMYLEAGUE"), 1);
        // The scorecard is started again with the names drawn for this pick.
        const auto& card = mm->ScoreBoardPanel->GetComponent<ScoreBoardMenu>()->entries;
        for (size_t k = 0; k < card.size(); ++k) EXPECT_EQ(card[k].name, mm->myTeamPlayerNames[k]) << k;
    }
}

TEST_F(BestElevenTest, ArrowsWrapRoundTheListAndAPlayerArrowPushesTheOpponentOn) {
    struct Case {
        const char* arrow;
        int team, enemy; // before
        int mine, theirs; // after
    };
    // The arrows run from 1 to 10 and pass over 0: next from 10 gives 1, previous from 1 gives 10.
    // A player arrow that lands on the opponent moves the opponent forward, whichever way the
    // arrow points: 4 v 5 with next and 6 v 5 with previous both give 5 v 6.
    for (const Case& c :
         {Case{"Player/Next", 10, 3, 1, 3}, Case{"Player/Prev", 1, 3, 10, 3}, Case{"Enemy/Next", 2, 10, 2, 1},
          Case{"Enemy/Prev", 2, 1, 2, 10}, Case{"Player/Next", 4, 5, 5, 6}, Case{"Player/Prev", 6, 5, 5, 6}}) {
        SCOPED_TRACE(std::string(c.arrow) + " from " + std::to_string(c.team) + " v " + std::to_string(c.enemy));
        open({{"SelectedTeam", c.team}, {"SelectedEnemy", c.enemy}});
        ASSERT_TRUE(click(std::string("BestSelectionPanel/") + c.arrow));
        expectTeams(c.mine, c.theirs);
        EXPECT_EQ(pref("SelectedTeam"), c.mine);
        EXPECT_EQ(pref("SelectedEnemy"), c.theirs);
        EXPECT_EQ(mm->enemykit->mainTexture, mm->allKitsTextures.at(static_cast<size_t>(c.theirs)));
        EXPECT_FALSE(warned());
        EXPECT_TRUE(b->nextButton->IsInteractable());
    }
    // The wrap cases above rest on 10 being the last team number, so a change in the length of the
    // list shows here.
    EXPECT_EQ(last(), 10);
}

TEST_F(BestElevenTest, AnOpponentArrowOntoThePlayersTeamHoldsTheScreenUntilAnotherIsPicked) {
    open({{"SelectedTeam", 4}, {"SelectedEnemy", 3}});
    // The opponent goes from 3 to 4, which is the player's team. Unlike a player arrow this moves
    // nobody out of the way, so both ways off the screen stay locked until the next press reaches
    // 5.
    ASSERT_TRUE(click("BestSelectionPanel/Enemy/Next"));
    EXPECT_TRUE(warned());
    EXPECT_FALSE(click("BestSelectionPanel/NextButton"));
    EXPECT_FALSE(click("BestSelectionPanel/TopBar/BackButton"));
    EXPECT_NE(pref("enemySelectedTeam"), pref("mySelectedTeam")) << "the game itself never plays one team twice";
    ASSERT_TRUE(click("BestSelectionPanel/Enemy/Next"));
    EXPECT_FALSE(warned());
    expectTeams(4, 5);
    ASSERT_TRUE(click("BestSelectionPanel/NextButton"));
    EXPECT_EQ(mm->state, MS::KITSELECTION);
}

TEST_F(BestElevenTest, GridPicksChangeTheGamesTeamsButNotOntoTheOtherSide) {
    open({{"SelectedTeam", 4}, {"SelectedEnemy", 6}});
    ASSERT_TRUE(click("BestSelectionPanel/Enemy/Grid/8"));
    EXPECT_EQ(pref("SelectedEnemy"), 8);
    EXPECT_EQ(pref("enemySelectedTeam"), 8);
    EXPECT_EQ(picked(b->enemyteams), std::vector<int>{8});
    expectTeams(4, 8);

    // The player's own team in the opponent's grid is noted for the kits, not played.
    ASSERT_TRUE(click("BestSelectionPanel/Enemy/Grid/4"));
    EXPECT_EQ(pref("SelectedEnemy"), 4);
    EXPECT_EQ(pref("enemySelectedTeam"), 8);
    EXPECT_EQ(mm->EnemyTeam, &mm->WorldCup[8]);

    ASSERT_TRUE(click("BestSelectionPanel/Player/Grid/2"));
    EXPECT_EQ(pref("SelectedTeam"), 2);
    EXPECT_EQ(pref("mySelectedTeam"), 2);
    EXPECT_EQ(picked(b->myteams), std::vector<int>{2});
    // The opponent's counter and name must still read 8, although 4 was the last number pressed in
    // that grid.
    expectTeams(2, 8);
    // The arrows go on from the team picked in the grid.
    ASSERT_TRUE(click("BestSelectionPanel/Player/Next"));
    expectTeams(3, 8);
}

TEST_F(BestElevenTest, LeadsToTheKitsInBeatModeAlsoOnTheTutorialPathAndBackHome) {
    open();
    EXPECT_EQ(mm->higherMode, GM::BEAT);
    ASSERT_TRUE(click("BestSelectionPanel/NextButton"));
    EXPECT_EQ(mm->state, MS::KITSELECTION);
    EXPECT_EQ(mm->mode, GM::BEAT);

    // A new player's beat-your-best (its button is locked until the tutorial is done; the
    // command line still asks for it) is the tutorial: it keeps the net-practice umbrella.
    mm = &freshMenu();
    EXPECT_FALSE(click("MainMenuPanel/ModeContent/ModeRow/BeatButton"));
    mm->MainMenuPanel->GetComponent<MainMenuListiner>()->onBeat();
    ASSERT_EQ(mm->state, MS::BESTSELECTION);
    EXPECT_EQ(mm->higherMode, GM::NETPRACTICE);
    EXPECT_EQ(mm->mode, GM::BEAT);
    EXPECT_EQ(pref("Titurial"), 0);
    ASSERT_TRUE(click("BestSelectionPanel/TopBar/BackButton"));
    EXPECT_EQ(mm->state, MS::MAINMENU);
}
