/*
 * Checks the batting card opened from the match: its header line, its rows and the marks on the
 * two batsmen at the crease. The test fills the HUD texts, the player names, the board's entries
 * and the controller's batsman indices, then changes the menu state to SCOREBOARD, and reads the
 * cells back by row and name. Since the card is filled on opening, changed data is checked only
 * after closing and reopening it.
 */
#include "MatchPanelFixture.h"
#include "engine/core/Color.h"
#include "game/presentation/HudManager.h"
#include "game/presentation/ScoreBoardMenu.h"

using engine::GameObject;
using GM = MenuManger::GAMEMODE;
using MS = MenuManger::MenuState;

namespace {
class ScoreBoardMenuTest : public MatchPanelTest {
protected:
    ScoreBoardMenu* board() const { return mm->ScoreBoardPanel->GetComponent<ScoreBoardMenu>(); }
    std::string cell(int row, const char* name) {
        return text("ScoreBoardPanel/Rows/Row" + std::to_string(row) + "/" + name);
    }
    engine::Color colour(int row, const char* name) {
        return object("ScoreBoardPanel/Rows/Row" + std::to_string(row) + "/" + name)
            ->GetComponent<engine::Text>()
            ->color;
    }
    // Reads the mark's own active flag, so the answer does not depend on whether the panel around
    // it is visible.
    bool shown(int row, const char* name) {
        return object("ScoreBoardPanel/Rows/Row" + std::to_string(row))
            ->transform()
            .Find(name)
            ->gameObject()
            .activeSelf();
    }
};
} // namespace

TEST_F(ScoreBoardMenuTest, ShowsTheCardWithTheBatsmenAtTheCreaseMarked) {
    // The fixture brings no HUD, so one is made here with the two texts that the card's match line
    // repeats.
    HudManager& hud = HudManager::create();
    hud.overState = GameObject::Create("overState")->AddComponent<engine::Text>();
    hud.score = GameObject::Create("score")->AddComponent<engine::Text>();
    hud.overState->text = "3.4(10)";
    hud.score->text = "41/2";
    setPrefs({{"myCoin", 77}});
    for (int i = 0; i < 11; ++i) {
        mm->myTeamPlayerNames[static_cast<size_t>(i)] = "Bat " + std::to_string(i);
        mm->myEnemyPlayerNames[static_cast<size_t>(i)] = "Opp " + std::to_string(i);
    }
    board()->refreshAllEntry();
    board()->entries[0].score = 12;
    board()->entries[0].nOfballs = 9;
    // Status 1 is what makes row 0 show its out mark; row 2 gets runs and balls but no status.
    board()->entries[0].status = 1;
    board()->entries[2].score = 29;
    board()->entries[2].nOfballs = 17;
    // Rows and indices both count from 0, so these mark rows 2 and 3. Row 3 has no score entered,
    // which shows that the mark follows the index and not the runs.
    gm->player1index = 2;
    gm->player2index = 3;

    mm->changeState(MS::HUD);
    mm->changeState(MS::SCOREBOARD);
    EXPECT_EQ(text("ScoreBoardPanel/TopBar/CoinBox/mycoins"), "77");
    EXPECT_EQ(text("ScoreBoardPanel/MatchLine/overs"), "3.4(10)");
    EXPECT_EQ(text("ScoreBoardPanel/MatchLine/scorees"), "41/2");
    EXPECT_EQ(cell(0, "name"), "Bat 0");
    EXPECT_EQ(cell(0, "runs"), "12");
    EXPECT_EQ(cell(0, "balls"), "9");
    EXPECT_TRUE(shown(0, "out"));
    EXPECT_FALSE(shown(0, "marker"));
    EXPECT_EQ(colour(0, "runs"), engine::Color::white());
    // The printed number counts from 1, so row 2 reads 3.
    EXPECT_EQ(cell(2, "number"), "3");
    for (int row : {2, 3}) {
        EXPECT_TRUE(shown(row, "marker")) << row;
        EXPECT_FALSE(shown(row, "out")) << row;
        EXPECT_EQ(colour(row, "name"), engine::Color::black()) << row;
    }

    // Batting is done by the opponent when the player bowls; the marks move with the batsmen.
    mm->mode = GM::BOWLING;
    // Only the first batsman moves, from row 2 to row 4. Row 2 must lose its marker and return to
    // white, which fails if reopening only adds marks.
    gm->player1index = 4;
    ASSERT_TRUE(click("ScoreBoardPanel/TopBar/BackButton"));
    EXPECT_EQ(mm->state, MS::HUD);
    mm->changeState(MS::SCOREBOARD);
    EXPECT_EQ(cell(5, "name"), "Opp 5");
    EXPECT_FALSE(shown(2, "marker"));
    EXPECT_EQ(colour(2, "name"), engine::Color::white());
    EXPECT_TRUE(shown(4, "marker"));
}
