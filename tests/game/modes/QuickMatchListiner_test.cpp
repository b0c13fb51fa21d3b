/*
 * Checks the quick match screen, where both teams, the overs and the difficulty are picked on one
 * panel. The player's choice also shapes the opponent's grid: that team is tagged "You" there and
 * cannot be pressed, and a clashing opponent is moved to another team. Buttons store their value
 * in the settings, and the tests compare those settings with tags and colours on the panel.
 * Starting the match depends on a match scene, which a test adds with addMatchScene before it
 * expects the game to leave the menu.
 */
#include "../menu/MenuScreenFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/modes/QuickMatchListiner.h"

using engine::Button;
using engine::GameObject;
using engine::PlayerPrefs;
using MS = MenuManger::MenuState;

namespace {
const engine::Color kOffered = engine::Color::rgb8(127, 212, 160);
const engine::Color kChosen = engine::Color::rgb8(255, 213, 74);

class QuickMatchTest : public MenuScreenTest {
protected:
    MenuManger* mm = nullptr;
    QuickMatchListiner* q = nullptr;
    void open(const std::vector<std::pair<std::string, int>>& prefs = {}) {
        mm = &freshMenu(prefs);
        ASSERT_TRUE(click("MainMenuPanel/ModeContent/SecondRow/QuickButton"));
        q = mm->quickPanel->GetComponent<QuickMatchListiner>();
    }
    // The button's first child is the name and its second the mark, whose own first child is the
    // label. The helpers below rely on that order.
    static GameObject* mark(Button* b) { return &b->transform().GetChild(1)->gameObject(); }
    static std::string markLabel(Button* b) {
        return mark(b)->transform().GetChild(0)->gameObject().GetComponent<engine::Text>()->text;
    }
    static std::string name(Button* b) {
        return b->transform().GetChild(0)->gameObject().GetComponent<engine::Text>()->text;
    }
    // Indexes are team numbers and come out in ascending order, so expected lists must be sorted
    // too.
    static std::vector<int> marked(const std::vector<Button*>& buttons) {
        std::vector<int> out;
        for (size_t i = 0; i < buttons.size(); ++i)
            if (mark(buttons[i])->activeSelf()) out.push_back(static_cast<int>(i));
        return out;
    }
    static engine::Color colour(Button* b) { return b->GetComponent<engine::Image>()->color; }
    // A button in neither colour is reported as a failure on the spot, so an empty result means
    // that all of them are in the offered colour.
    static std::vector<Button*> chosenOnes(std::initializer_list<Button*> buttons) {
        std::vector<Button*> out;
        for (Button* b : buttons)
            if (colour(b) == kChosen)
                out.push_back(b);
            else
                EXPECT_EQ(colour(b), kOffered) << b->gameObject().name;
        return out;
    }
};
} // namespace

TEST_F(QuickMatchTest, ShowsBothSidesMarkedAndThePlayersTeamLockedForTheComputer) {
    open({{"myCoin", 75}});
    EXPECT_EQ(mm->state, MS::QUICK);
    // A fresh install plays team 4 against team 0.
    EXPECT_EQ(marked(q->myteamButtons), std::vector<int>{4});
    // teamButtons is the opponent's grid and marks both sides, while myteamButtons marks the
    // player's team alone.
    EXPECT_EQ(marked(q->teamButtons), (std::vector<int>{0, 4}));
    EXPECT_EQ(markLabel(q->teamButtons[0]), "AI");
    EXPECT_EQ(markLabel(q->teamButtons[4]), "You");
    EXPECT_FALSE(q->teamButtons[4]->interactable);
    EXPECT_TRUE(q->teamButtons[0]->interactable);
    EXPECT_EQ(q->mycoins->text, "75");
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(name(q->myteamButtons[static_cast<size_t>(i)]), mm->WorldCup[static_cast<size_t>(i)].shortName);
        EXPECT_EQ(name(q->teamButtons[static_cast<size_t>(i)]), mm->WorldCup[static_cast<size_t>(i)].shortName);
    }
    // Difficulty 0, written by every menu start, shows as 3.
    EXPECT_EQ(pref("DIFFICULTY"), 3);
    EXPECT_EQ(chosenOnes({q->o2, q->o6, q->o8}), std::vector<Button*>{q->o2});
    // The difficulty members run against the values: d1 lights for 3, d2 for 2 and d3 for 1.
    EXPECT_EQ(chosenOnes({q->d1, q->d2, q->d3}), std::vector<Button*>{q->d1});
}

TEST_F(QuickMatchTest, PressedButtonsStoreTheValueInTheirName) {
    open();
    ASSERT_TRUE(click("quickPanel/MyTeams/5"));
    EXPECT_EQ(pref("mySelectedTeam"), 5);
    // The address is compared, so MyTeam must point at the sixth entry of WorldCup itself.
    EXPECT_EQ(mm->MyTeam, &mm->WorldCup[5]) << "the league is applied again with the new team";
    EXPECT_FALSE(q->teamButtons[5]->interactable);
    // The lock has to move with the choice: team 5 is now barred to the opponent, and team 4,
    // barred until now, is free again.
    EXPECT_TRUE(q->teamButtons[4]->interactable);

    ASSERT_TRUE(click("quickPanel/EnemyTeams/2"));
    EXPECT_EQ(pref("enemySelectedTeam"), 2);
    EXPECT_EQ(marked(q->teamButtons), (std::vector<int>{2, 5}));
    EXPECT_FALSE(click("quickPanel/EnemyTeams/5")) << "the player's own team cannot be the opponent";

    ASSERT_TRUE(click("quickPanel/Options/Overs/8"));
    EXPECT_EQ(pref("over"), 8);
    EXPECT_EQ(chosenOnes({q->o2, q->o6, q->o8}), std::vector<Button*>{q->o8});

    struct Case {
        const char* button;
        int difficulty;
        Button* QuickMatchListiner::*red;
    };
    for (const Case& c : {Case{"1", 1, &QuickMatchListiner::d3}, Case{"2", 2, &QuickMatchListiner::d2},
                          Case{"3", 3, &QuickMatchListiner::d1}}) {
        // The button's name gives the stored number, but the member that lights counts the other
        // way: pressing "1" stores 1 and lights d3.
        ASSERT_TRUE(click(std::string("quickPanel/Options/Difficulty/") + c.button));
        EXPECT_EQ(pref("DIFFICULTY"), c.difficulty);
        EXPECT_EQ(chosenOnes({q->d1, q->d2, q->d3}), std::vector<Button*>{q->*c.red});
    }
}

TEST_F(QuickMatchTest, TheComputerNeverPlaysThePlayersTeam) {
    struct Case {
        int team, opponentAfter;
    };
    // On opening, the opponent moves one on within 0 to 6, so 3 v 3 gives 4 and 6 v 6 wraps to 0.
    for (const Case& c : {Case{6, 0}, Case{3, 4}, Case{5, 6}, Case{0, 1}}) {
        SCOPED_TRACE(c.team);
        open({{"mySelectedTeam", c.team}, {"enemySelectedTeam", c.team}});
        EXPECT_EQ(pref("enemySelectedTeam"), c.opponentAfter);
        // marked lists ascending numbers, hence min and max: player 6 against opponent 0 is
        // expected as 0, 6.
        EXPECT_EQ(marked(q->teamButtons),
                  (std::vector<int>{std::min(c.team, c.opponentAfter), std::max(c.team, c.opponentAfter)}));
        EXPECT_EQ(markLabel(q->teamButtons[static_cast<size_t>(c.team)]), "You");
        EXPECT_EQ(markLabel(q->teamButtons[static_cast<size_t>(c.opponentAfter)]), "AI");
    }
}

TEST_F(QuickMatchTest, AnOverCountWithoutAButtonLightsNone) {
    open({{"over", 4}});
    EXPECT_TRUE(chosenOnes({q->o2, q->o6, q->o8}).empty());
}

TEST_F(QuickMatchTest, TournamentTeamNumbersBeyondTheButtonsDoNotBreakTheScreen) {
    // The buttons cover teams 0 to 6, so 12 and 8 have none and nothing is marked. Picking team 1
    // afterwards must bring the mark back.
    open({{"mySelectedTeam", 12}, {"enemySelectedTeam", 8}});
    EXPECT_TRUE(marked(q->myteamButtons).empty());
    EXPECT_TRUE(marked(q->teamButtons).empty());
    ASSERT_TRUE(click("quickPanel/MyTeams/1"));
    EXPECT_EQ(marked(q->myteamButtons), std::vector<int>{1});
}

TEST_F(QuickMatchTest, ScrollRefreshMovesOnlyAClashingOpponent) {
    open();
    struct Case {
        int mine, enemy, after;
    };
    // The wrap here differs from the one on opening: 6 v 6 gives 1, not 0. Without a clash, as in
    // 2 v 4, the opponent stays.
    for (const Case& c : {Case{6, 6, 1}, Case{2, 2, 3}, Case{5, 5, 6}, Case{2, 4, 4}}) {
        // The settings are written behind the open screen, so the change seen next comes from
        // scrollrefresh alone.
        PlayerPrefs::SetInt("mySelectedTeam", c.mine);
        PlayerPrefs::SetInt("enemySelectedTeam", c.enemy);
        q->scrollrefresh();
        EXPECT_EQ(pref("enemySelectedTeam"), c.after) << c.mine << " v " << c.enemy;
    }
}

TEST_F(QuickMatchTest, PlayStartsTheMatchOrStaysWhenThereIsNone) {
    open();
    // The press itself succeeds, but without a match scene the menu must neither change state nor
    // hide the panel.
    ASSERT_TRUE(click("quickPanel/PlayButton"));
    EXPECT_EQ(mm->state, MS::QUICK);
    EXPECT_TRUE(mm->quickPanel->activeSelf());

    addMatchScene();
    ASSERT_TRUE(click("quickPanel/PlayButton"));
    EXPECT_EQ(mm->state, MS::LOADING);
    EXPECT_EQ(mm->mode, MenuManger::GAMEMODE::OFF);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, MatchSceneLoader::sceneName);
}
