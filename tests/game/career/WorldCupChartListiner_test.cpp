/*
 * Checks the World Cup table against stored results, and where the chart's two buttons lead. Each
 * test begins with show(), which starts a fresh menu from the given preferences, sets the two
 * sides and opens the chart by a state change instead of clicks. The helpers then read the table
 * from the scene objects, line by team number and column by child position. The menu pointer is
 * replaced by every show(), so panels fetched from an earlier one should not be kept.
 */
#include "../menu/MenuScreenFixture.h"
#include "engine/ui/Text.h"
#include "game/career/worldcup/WorldCupChartListiner.h"
#include "game/scenes/AnthemScene.h"

using engine::PlayerPrefs;
using MS = MenuManger::MenuState;

namespace {
class WorldCupChartTest : public MenuScreenTest {
protected:
    MenuManger* mm = nullptr;
    // The sides are set between the two calls because freshMenu supplies the menu that holds them,
    // and changeState shows the chart that marks them.
    void show(const std::vector<std::pair<std::string, int>>& prefs, int side1, int side2) {
        mm = &freshMenu(prefs);
        mm->selectedTeam1 = side1;
        mm->selectedTeam2 = side2;
        mm->changeState(MS::WORLDCUPCHART);
    }
    // Columns are found by child index, so the kLine constants must keep matching the order in
    // which a table line's children are built.
    static std::string cell(int line, int child) {
        return object("WorldCupChartPanel/Table/" + std::to_string(line))
            ->transform()
            .GetChild(child)
            ->gameObject()
            .GetComponent<engine::Text>()
            ->text;
    }
    static bool highlighted(int line) {
        return object("WorldCupChartPanel/Table/" + std::to_string(line))
            ->transform()
            .GetChild(WorldCupChartListiner::kLineHighlight)
            ->gameObject()
            .activeSelf();
    }
};
} // namespace

// Played comes from each team's match count, won from the stored winners of the levels; lost
// is the difference and a win is worth two points. Winners outside teams 1 to 10 count for none.
TEST_F(WorldCupChartTest, LinesCountPlayedWonLostAndPoints) {
    // "MATCHn" is the number of matches team n has played, while "MATCHWINBYk" holds the team that
    // won level k. Team 4 has played 3 and won levels 1 and 7, so it shows 2 won, 3 - 2 = 1 lost
    // and 2 * 2 = 4 points. The winner 11 on level 3 belongs to no line.
    show({{"MATCH4", 3},
          {"MATCHWINBY1", 4},
          {"MATCHWINBY7", 4},
          {"MATCH6", 1},
          {"MATCHWINBY2", 6},
          {"MATCH2", 2},
          {"MATCHWINBY3", 11},
          {"MATCH0", 5}},
         2, 6);
    struct Line {
        int team;
        const char *played, *won, *lost, *points;
    };
    // Team 2 has matches but no wins, so both count as lost. Team 9 has nothing stored and must
    // show zeros.
    const Line lines[] = {
        {4, "3", "2", "1", "4"},
        {6, "1", "1", "0", "2"},
        {2, "2", "0", "2", "0"},
        {9, "0", "0", "0", "0"},
    };
    for (const Line& l : lines) {
        SCOPED_TRACE(l.team);
        EXPECT_EQ(cell(l.team, WorldCupChartListiner::kLinePlayed), l.played);
        EXPECT_EQ(cell(l.team, WorldCupChartListiner::kLineWon), l.won);
        EXPECT_EQ(cell(l.team, WorldCupChartListiner::kLineLost), l.lost);
        EXPECT_EQ(cell(l.team, WorldCupChartListiner::kLinePoints), l.points);
    }
    // Line 0 carries only its played count.
    EXPECT_EQ(cell(0, WorldCupChartListiner::kLinePlayed), "5");
    EXPECT_EQ(cell(0, WorldCupChartListiner::kLineWon), "0");
    // Lines run from 0 to 10, and only the two sides given to show() may be marked.
    for (int t = 0; t <= 10; ++t) EXPECT_EQ(highlighted(t), t == 2 || t == 6) << t;
    auto* chart = mm->WorldCupChartPanel->GetComponent<WorldCupChartListiner>();
    EXPECT_EQ(chart->i4, 2);
    EXPECT_EQ(object("WorldCupChartPanel/team2name")->GetComponent<engine::Text>()->text,
              (*mm->currentTeamList)[6].shortName);

    // A second showing counts afresh rather than adding to the first.
    mm->changeState(MS::WORLDCUPCHART);
    // Team 4 would show 4 here if the wins of the first showing were kept.
    EXPECT_EQ(cell(4, WorldCupChartListiner::kLineWon), "2");
}

TEST_F(WorldCupChartTest, PlayLogsTheModeAndStartsTheAnthemBackReturnsToTheLineup) {
    show({}, 2, 3);
    std::string loaded;
    // This builder only notes that the scene was asked for, so the click is followed to its end
    // without building the real anthem.
    engine::SceneManager::registerScene(AnthemScene::sceneName, [&] { loaded = AnthemScene::sceneName; });
    // Cleared after the chart is open, so the count of one below covers only what the button
    // causes.
    services.calls.clear();
    ASSERT_TRUE(click("WorldCupChartPanel/NextButton"));
    frames(1);
    EXPECT_EQ(loaded, "Anthem");
    EXPECT_EQ(mm->state, MS::LOADING);
    EXPECT_EQ(std::count(services.calls.begin(), services.calls.end(), "custom:Game Mode Mode=World Cup"), 1);

    // The play button has left the menu in LOADING, so the way back is tried from a newly opened
    // chart.
    show({}, 2, 3);
    ASSERT_TRUE(click("WorldCupChartPanel/TopBar/BackButton"));
    EXPECT_EQ(mm->state, MS::PLAYERLINEUP);
}
