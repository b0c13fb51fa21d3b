/*
 * Checks the screen on which the opponent and the number of overs are chosen before a match. The
 * state of the screen is read back from what the player would see: a tag saying "You" or "AI" on a
 * team button, and red or green on the overs buttons. The tests store settings, open the panel by
 * changing the menu state directly, press buttons and compare the settings with those marks.
 */
#include "../menu/MenuScreenFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/modes/EnemyTeamSelectionListiner.h"

using engine::Button;
using engine::GameObject;
using MS = MenuManger::MenuState;

namespace {
const engine::Color kGreen{0, 1, 0, 1};
const engine::Color kRed{1, 0, 0, 1};

class OpponentPickerTest : public MenuScreenTest {
protected:
    MenuManger* mm = nullptr;
    EnemyTeamSelectionListiner* e = nullptr;
    void open(const std::vector<std::pair<std::string, int>>& prefs = {}) {
        mm = &freshMenu(prefs);
        mm->changeState(MS::ENEMYTEAMSELECTION);
        e = mm->EnmeySelectionPanel->GetComponent<EnemyTeamSelectionListiner>();
        ASSERT_NE(e, nullptr);
    }
    // The order of children is fixed: the tag is the button's second child and its text is the
    // tag's first. Reordering them in the panel breaks these lookups.
    static GameObject* tag(Button* b) { return &b->transform().GetChild(1)->gameObject(); }
    static std::string tagText(Button* b) {
        return tag(b)->transform().GetChild(0)->gameObject().GetComponent<engine::Text>()->text;
    }
    // "You"/"AI" of every button whose tag shows, by team number.
    std::map<int, std::string> tags() const {
        std::map<int, std::string> out;
        for (size_t i = 0; i < e->teamButtons.size(); ++i)
            if (tag(e->teamButtons[i])->activeSelf()) out[static_cast<int>(i)] = tagText(e->teamButtons[i]);
        return out;
    }
    // Besides collecting the red buttons this reports a failure for one that is neither red nor
    // green, so an empty result also means that all three are green. The result keeps the order 2,
    // 6, 8.
    std::vector<Button*> redOvers() const {
        std::vector<Button*> out;
        for (Button* b : {e->o2, e->o6, e->o8}) {
            const engine::Color c = b->GetComponent<engine::Image>()->color;
            if (c == kRed)
                out.push_back(b);
            else
                EXPECT_EQ(c, kGreen) << b->gameObject().name;
        }
        return out;
    }
};
} // namespace

TEST_F(OpponentPickerTest, TagsThePlayerYouAndTheOpponentAIAndMovesAClashingOpponentOn) {
    struct Case {
        int mine, enemy, enemyAfter;
    };
    // A clashing opponent moves one team on, among teams 0 to 6: 2 v 2 gives 3, and 6 v 6 wraps to
    // 0. In 4 v 0 nothing clashes, so the opponent stays.
    for (const Case& c : {Case{4, 0, 0}, Case{2, 2, 3}, Case{6, 6, 0}, Case{0, 0, 1}}) {
        SCOPED_TRACE(std::to_string(c.mine) + " v " + std::to_string(c.enemy));
        open({{"mySelectedTeam", c.mine}, {"enemySelectedTeam", c.enemy}});
        EXPECT_EQ(pref("enemySelectedTeam"), c.enemyAfter);
        EXPECT_EQ(tags(), (std::map<int, std::string>{{c.mine, "You"}, {c.enemyAfter, "AI"}}));
    }
    EXPECT_EQ(object("EnmeySelectionPanel/Teams/3/Label")->GetComponent<engine::Text>()->text,
              mm->currentEnemyTeamList->at(3).shortName);
}

TEST_F(OpponentPickerTest, ButtonsStoreTheirValueAndTheOversInUseShowRed) {
    open({{"over", 4}});
    EXPECT_TRUE(redOvers().empty()) << "an over count without a button lights none";

    ASSERT_TRUE(click("EnmeySelectionPanel/Teams/5"));
    EXPECT_EQ(pref("enemySelectedTeam"), 5);
    // at throws when button 5 shows no tag, so a missing tag fails the test as a wrong text does.
    EXPECT_EQ(tags().at(5), "AI");

    struct Case {
        const char* button;
        // A pointer to a member lets the table name the button before it is looked up on the open
        // screen e.
        Button* EnemyTeamSelectionListiner::*red;
    };
    for (const Case& c : {Case{"2", &EnemyTeamSelectionListiner::o2}, Case{"6", &EnemyTeamSelectionListiner::o6},
                          Case{"8", &EnemyTeamSelectionListiner::o8}}) {
        ASSERT_TRUE(click(std::string("EnmeySelectionPanel/Overs/") + c.button));
        // The button's name doubles as the value it should store, so "6" must leave 6 in "over".
        EXPECT_EQ(pref("over"), std::stoi(c.button));
        EXPECT_EQ(redOvers(), std::vector<Button*>{e->*c.red});
    }
}

TEST_F(OpponentPickerTest, PlayLoadsTheMatch) {
    open();
    // The match scene has to exist before the button is pressed, since that press is what loads
    // it.
    addMatchScene();
    ASSERT_TRUE(click("EnmeySelectionPanel/PlayButton"));
    EXPECT_EQ(mm->state, MS::LOADING);
    frames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, MatchSceneLoader::sceneName);
}
