/*
 * Checks how a match is set up, counted and decided, working on the loaded match scene but without
 * bowling a ball. Each test loads a match, clears the counters with freshInnings, sets the few it
 * depends on and then calls the controller's scoring methods itself. Runs travel by two routes:
 * ScoreCounter feeds the team total, while UpdateScore credits the batsman and counts the ball.
 * The outcome held in gm.flow decides whether a ball counts, so tests that call addBall record one
 * first.
 */
#include "../support/MatchSceneFixture.h"
#include "engine/ui/Text.h"
#include "game/presentation/CutManager.h"
#include "game/presentation/HudManager.h"
#include "game/presentation/ScoreBoardMenu.h"

#include <functional>
#include <set>
#include <utility>

using GM = MenuManger::GAMEMODE;
using CS = CutManager::CutState;
using MS = MenuManger::MenuState;

namespace {

class GameManagerScoringTest : public MatchSceneTest {
protected:
    // A fresh innings on the loaded scene: the counters as a new controller has them.
    void freshInnings(GameManager& gm) {
        // Results switch this flag off, so a test that plays several cases on one scene has to
        // raise it again.
        gm.isGameRunning = true;
        // Tests that count deliveries put this to 0 themselves; a set-up that restores a chase
        // must replace the -1 too.
        gm.ballno = -1;
        gm.overno = gm.score = gm.wiketno = gm.current = 0;
        gm.player1index = 0;
        gm.player2index = 1;
        gm.player1score = gm.player2score = gm.player1ball = gm.player2ball = 0;
        // Code -1 stands for a delivery with no outcome yet, so nothing from an earlier case is
        // left to be counted.
        gm.flow.ended(outcomeOfCode(-1));
    }
    // A missing director reads as OFF, so a case that expects no cut scene passes with or without
    // one.
    CS cutState() const { return CutManager::instance ? CutManager::instance->state : CS::OFF; }
    ScoreBoardMenu& card() { return *GameManager::scoreBoard(); }
};

// One row of the set-up table: the mode pair and stored preferences go in before setupScoreValues,
// and check reads the controller afterwards.
struct SetUpCase {
    const char* name;
    GM mode;
    // Tells apart rows that share a mode: LEVELS_BAT builds a random chase under IPL but copies
    // the level's record under LEVLES.
    GM higherMode;
    std::vector<std::pair<const char*, int>> prefs;
    std::function<void(const GameManager&)> check;
};

TEST_F(GameManagerScoringTest, EveryModeSetsUpItsInnings) {
    GameManager& gm = loadMatch(GM::OFF);
    MenuManger& mm = *MenuManger::instancee;
    // Three entries make index 2 valid for currentLevel; the record written there is what the last
    // row expects to find in the counters.
    mm.allLevels.resize(3);
    mm.currentLevel = 2;
    mm.allLevels[2].old_score = 121;
    mm.allLevels[2].oldovers = 15;
    mm.allLevels[2].maxOver = 20;
    mm.allLevels[2].targetScore = 160;
    mm.allLevels[2].wicketno = 4;

    const SetUpCase cases[] = {
        {"quick match plays its chosen overs",
         GM::OFF,
         GM::OFF,
         {{"over", 6}, {"DIFFICULTY", 3}},
         [](const GameManager& g) {
             EXPECT_EQ(g.maxOver, 6);
             // The target may be any of three values, so the test accepts the set and prints the
             // one it got on failure.
             EXPECT_TRUE(std::set<int>({47, 53, 59}).count(g.target)) << g.target;
         }},
        {"tournament over 2 at difficulty 1",
         GM::TOURNAMENT,
         GM::OFF,
         {{"over", 2}, {"DIFFICULTY", 1}},
         [](const GameManager& g) {
             EXPECT_EQ(g.maxOver, 2);
             EXPECT_TRUE(std::set<int>({29, 31, 33}).count(g.target)) << g.target;
         }},
        {"bowling with BALLL 1",
         GM::BOWLING,
         GM::BOWLING,
         {{"BALLL", 1}},
         [](const GameManager& g) {
             EXPECT_EQ(g.maxOver, 3);
             EXPECT_EQ(g.target, 30);
         }},
        {"level mode", GM::LEVELMODE, GM::OFF, {}, [](const GameManager& g) { EXPECT_EQ(g.target, 10000); }},
        {"net practice",
         GM::NETPRACTICE,
         GM::NETPRACTICE,
         {},
         [](const GameManager& g) {
             EXPECT_EQ(g.maxOver, 2000);
             EXPECT_EQ(g.target, 2000);
         }},
        {"tutorial match",
         GM::OFF,
         GM::OFF,
         {{"Titurial", 0}},
         [](const GameManager& g) {
             // The stored 0 is what selects this set-up. The quick match row has the same modes
             // but no such key, and gets its chosen overs instead.
             EXPECT_EQ(g.maxOver, 20);
             EXPECT_EQ(g.target, 24);
         }},
        {"knock-out chase",
         GM::LEVELS_BAT,
         GM::IPL,
         {{"TournamentProgress", 2}},
         [](const GameManager& g) {
             EXPECT_EQ(g.maxOver, 20);
             EXPECT_TRUE(g.overno == 16 || g.overno == 17) << g.overno;
             EXPECT_GE(g.score, 101);
             EXPECT_LE(g.score, 219);
             // Score and target both vary, so the gap is tested: 30 to 49 runs are always left to
             // get.
             EXPECT_GE(g.target - g.score, 30);
             EXPECT_LE(g.target - g.score, 49);
             EXPECT_GE(g.wiketno, 6);
             EXPECT_LE(g.wiketno, 8);
             EXPECT_EQ(g.player1score, g.score / 2);
             // Integer division comes first, so 16 and 17 overs both give 8 * 6 = 48 balls.
             EXPECT_EQ(g.player1ball, (g.overno / 2) * 6);
         }},
        {"level chase from its record",
         GM::LEVELS_BAT,
         GM::LEVLES,
         {},
         [](const GameManager& g) {
             EXPECT_EQ(g.score, 121);
             EXPECT_EQ(g.overno, 15);
             EXPECT_EQ(g.ballno, 0);
             EXPECT_EQ(g.target, 160);
             EXPECT_EQ(g.wiketno, 4);
             // Half of 121 is rounded down for each batsman, so the pair shows 60 + 60 = 120, one
             // short of the total.
             EXPECT_EQ(g.player1score, 60);
             EXPECT_EQ(g.player2score, 60);
             // 15 overs halve to 7, and 7 * 6 = 42 balls for each batsman.
             EXPECT_EQ(g.player1ball, 42);
             EXPECT_EQ(g.player2ball, 42);
         }},
    };
    for (const SetUpCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this a key from an earlier row, such as "over", would leak into the rows that
        // leave it out.
        engine::PlayerPrefs::DeleteAll();
        for (const auto& [key, value] : c.prefs) engine::PlayerPrefs::SetInt(key, value);
        mm.mode = c.mode;
        mm.higherMode = c.higherMode;
        // Must come before the set-up: clearing afterwards would wipe the score and overs a chase
        // starts with.
        freshInnings(gm);
        gm.setupScoreValues();
        c.check(gm);
    }
}

TEST_F(GameManagerScoringTest, TheSixthBallEndsTheOverAndChangesTheStrike) {
    GameManager& gm = loadMatch(GM::OFF);
    freshInnings(gm);
    // Six counted balls from 0 make exactly one over.
    gm.ballno = 0;
    // Five overs and a target of 100 keep the innings from ending inside this single over.
    gm.maxOver = 5;
    gm.target = 100;
    engine::GameObject* overPanel = MenuManger::instancee->overPanel;
    std::vector<bool> overShown;
    for (int i = 0; i < 6; ++i) {
        gm.flow.ended(outcomeOfCode(5));
        gm.addBall();
        overShown.push_back(overPanel->activeSelf());
    }
    EXPECT_EQ(overShown, (std::vector<bool>{false, false, false, false, false, true}));
    EXPECT_EQ(gm.ballno, 0);
    EXPECT_EQ(gm.overno, 1);
    // No run was scored, so the end of the over alone has moved the strike from 0 to 1.
    EXPECT_EQ(gm.current, 1);
    // The sixth ball also belongs to the batsman who faced it, so it is credited before the strike
    // changes.
    EXPECT_EQ(gm.player1ball, 6);
    EXPECT_EQ(card().entries[0].nOfballs, 6);
}

TEST_F(GameManagerScoringTest, AWideCountsNoBallAndCreditsOnlyTheStriker) {
    GameManager& gm = loadMatch(GM::OFF);
    freshInnings(gm);
    // Starting in mid-over makes a wrongly counted wide visible as 3.
    gm.ballno = 2;
    gm.target = 100;
    gm.flow.ended(outcomeOfCode(3));
    gm.addBall();
    EXPECT_EQ(gm.ballno, 2);
    EXPECT_EQ(gm.player1ball, 0);

    gm.UpdateScore(1); // the splash shows WIDE and counts nothing
    EXPECT_EQ(gm.ballno, 2);
    // The total stays at 0 because ScoreCounter, which feeds it, is not called here.
    EXPECT_EQ(gm.score, 0);
    EXPECT_EQ(gm.player1score, 1);
    EXPECT_EQ(card().entries[0].score, 1);
    // The single run still changes ends, even off a wide.
    EXPECT_EQ(gm.current, 1);
}

// The nets count no balls, whoever ends one: the overs text stays as the innings began.
TEST_F(GameManagerScoringTest, NetPracticeCountsNoBall) {
    GameManager& gm = loadMatch(GM::NETPRACTICE);
    freshInnings(gm);
    gm.ballno = 0;
    // The same outcome counts a ball in a quick match, so only the mode can hold the count back
    // here.
    gm.flow.ended(outcomeOfCode(5));
    gm.addBall();
    EXPECT_EQ(gm.ballno, 0);
    EXPECT_EQ(gm.player1ball, 0);
    EXPECT_EQ(card().entries[0].nOfballs, 0);
}

TEST_F(GameManagerScoringTest, RunsReachTheTotalThroughTheCutSceneAndTheBatsmanThroughTheUpdate) {
    GameManager& gm = loadMatch(GM::OFF);
    freshInnings(gm);
    gm.ballno = 0;
    gm.target = 100;
    gm.ScoreCounter(4);
    gm.UpdateScore(4); // the splash counts the ball
    EXPECT_EQ(gm.score, 4);
    EXPECT_EQ(gm.player1score, 4);
    EXPECT_EQ(gm.ballno, 1);
    EXPECT_EQ(gm.current, 0); // only a single changes ends
    EXPECT_EQ(engine::PlayerPrefs::GetInt("four", 0), 1);
    gm.ScoreCounter(4);
    gm.UpdateScore(4);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("four", 0), 2); // the career count grows
    EXPECT_EQ(gm.ballno, 2);

    // A dot ball fielded near the pitch: it shows under the SIX picture's code and still counts,
    // but no run moves.
    gm.ScoreCounter(-5);
    gm.UpdateScore(-5);
    EXPECT_EQ(gm.ballno, 3);
    // Two fours and a dot: 4 + 4 + 0 = 8. The -5 must not be taken from the total as a number.
    EXPECT_EQ(gm.score, 8);
    EXPECT_EQ(gm.player1score, 8);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("six", 0), 0);
}

TEST_F(GameManagerScoringTest, RunsAndTheBallGoToTheBatsmanWhoFacedIt) {
    GameManager& gm = loadMatch(GM::OFF);
    freshInnings(gm);
    gm.ballno = 0;
    gm.target = 100;
    const auto& names = MenuManger::instancee->myTeamPlayerNames;
    // Stops the test here if names are missing, since both are indexed below.
    ASSERT_GE(names.size(), 2u);
    // A single: the strike changes inside the update, before the splash counts the ball.
    gm.currenti = gm.player1index;
    // currenti keeps the index of the batsman who faced the ball. The single moves current to 1,
    // so a ball credited by the strike would go to the wrong man.
    gm.ScoreCounter(1);
    gm.UpdateScore(1);
    // Then a four off the other batsman, who is now on strike at the release.
    gm.currenti = gm.current == 1 ? gm.player2index : gm.player1index;
    gm.ScoreCounter(4);
    gm.UpdateScore(4);
    EXPECT_EQ(gm.ballno, 2);
    // Runs and balls are compared together. Counting by the strike at the splash would give 0 and
    // 2 balls in place of 1 and 1.
    EXPECT_EQ(std::pair(gm.player1score, gm.player1ball), std::pair(1, 1));
    EXPECT_EQ(std::pair(gm.player2score, gm.player2ball), std::pair(4, 1));
    EXPECT_EQ(HudManager::instance->play1->text, names[0] + " 1(1)");
    EXPECT_EQ(HudManager::instance->play2->text, names[1] + " 4(1)");
    EXPECT_EQ(std::pair(card().entries[0].score, card().entries[0].nOfballs), std::pair(1, 1));
    EXPECT_EQ(std::pair(card().entries[1].score, card().entries[1].nOfballs), std::pair(4, 1));
}

TEST_F(GameManagerScoringTest, AWicketSendsTheNextBatsmanInAndTheTenthEndsTheInnings) {
    GameManager& gm = loadMatch(GM::OFF);
    freshInnings(gm);
    gm.ballno = 0;
    gm.maxOver = 5;
    gm.target = 100;
    // Figures other than zero show that the next batsman starts afresh and does not inherit them.
    gm.player1score = 7;
    gm.player1ball = 5;
    gm.wiketno = 1; // counted by the dismissal
    gm.UpdateScore(0);
    // Batsmen 0 and 1 opened, so the next one in is 2.
    EXPECT_EQ(gm.player1index, 2);
    EXPECT_EQ(gm.player1score, 0);
    EXPECT_EQ(card().entries[0].status, 1);
    // The card keeps its own count, untouched by the 5 set above, so the wicket ball is its first.
    EXPECT_EQ(card().entries[0].nOfballs, 1);
    EXPECT_EQ(gm.ballno, 1);
    EXPECT_EQ(cutState(), CS::BOWLERCELB);
    EXPECT_TRUE(gm.isGameRunning);
    EXPECT_EQ(HudManager::instance->score->text, "0/1") << "the score line shows the wicket at once";

    gm.wiketno = 10;
    // Index 10 is the last of eleven batsmen: with ten out nobody can follow, and both indexes
    // must stay as they are.
    gm.player1index = 10;
    gm.player2index = 9;
    gm.UpdateScore(0);
    EXPECT_EQ(gm.player1index, 10);
    EXPECT_EQ(gm.player2index, 9);
    EXPECT_FALSE(gm.isGameRunning);
    EXPECT_EQ(cutState(), CS::BOWLERCELBWIN);
}

TEST_F(GameManagerScoringTest, TheResultFollowsWhoBats) {
    struct Case {
        GM mode;
        int score, target, overno, maxOver;
        bool running;
        CS cut;
    };
    const Case cases[] = {
        {GM::OFF, 30, 30, 1, 2, false, CS::BATMANCELB}, // a tie wins a chase
        {GM::OFF, 29, 30, 2, 2, false, CS::BOWLERCELBWIN}, // overs used up short of it
        {GM::BOWLING, 30, 30, 1, 3, false, CS::BATMANCELB}, // the computer reaches it
        {GM::BOWLING, 20, 30, 3, 3, false, CS::BOWLERCELBWIN}, // the player bowled them out of overs
        {GM::BEAT, 500, 30, 9, 2, true, CS::OFF}, // no result but the first wicket
    };
    GameManager& gm = loadMatch(GM::OFF);
    for (const Case& c : cases) {
        SCOPED_TRACE(MenuManger::name(c.mode) + std::string(" ") + std::to_string(c.score) + "/" +
                     std::to_string(c.target));
        MenuManger::instancee->mode = c.mode;
        // Closes the celebration of the previous case, which would otherwise be read as this one's
        // result.
        if (CutManager::instance) CutManager::instance->closeAllCUt();
        freshInnings(gm);
        gm.ballno = 0;
        gm.score = c.score;
        gm.target = c.target;
        gm.overno = c.overno;
        gm.maxOver = c.maxOver;
        gm.flow.ended(outcomeOfCode(2));
        // UpdateScore leaves the total alone, so 29 stays 29 and the second case remains one short
        // of 30.
        gm.UpdateScore(2);
        gm.addBall();
        // In the BEAT case 500 is past the target and 9 overs past the limit of 2, yet play goes
        // on.
        EXPECT_EQ(gm.isGameRunning, c.running);
        EXPECT_EQ(cutState(), c.cut);
    }
}

TEST_F(GameManagerScoringTest, BeatYourBestKeepsTheBestAndAddsTheRunningTotal) {
    GameManager& gm = loadMatch(GM::BEAT);
    freshInnings(gm);
    // A best of 5 survives the first four and is beaten only when the running total reaches 8.
    engine::PlayerPrefs::SetInt("myBest", 5);
    gm.ScoreCounter(4);
    gm.ScoreCounter(4);
    gm.ScoreCounter(-5);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("myBest", 0), 8);
    // Each call adds the total so far, not the runs of that ball; the dot therefore adds 8 again,
    // making 20.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("TotalScoreBeatInYourBest", 0), 4 + 8 + 8);
    EXPECT_EQ(GameConstants::totalScoreInBeatForThisMatch, 8);
}

} // namespace
