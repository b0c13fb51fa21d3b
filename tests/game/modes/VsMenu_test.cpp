/*
 * Checks the screen shown before a tournament match, which turns stored progress into a title, a
 * difficulty, result marks and an opponent. The helper at() writes the stage, the three group
 * results and the player's team to the preferences and only then enters the VS state. The tests
 * read the outcome from the component, the menu and the preferences, then press Play to see
 * whether the match starts or the failure card opens. In the stored results 1 is a win and 2 a
 * loss.
 */
#include "../menu/MenuScreenFixture.h"
#include "engine/image/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/modes/VsMenu.h"

using engine::PlayerPrefs;
using MS = MenuManger::MenuState;

namespace {
const engine::Color kGreen{0, 1, 0, 1};
const engine::Color kRed{1, 0, 0, 1};

class VsMenuTest : public MenuScreenTest {
protected:
    MenuManger* mm = nullptr;
    VsMenu* vs = nullptr;
    void SetUp() override {
        MenuScreenTest::SetUp();
        mm = &loadMenu();
        vs = mm->vsPanel->GetComponent<VsMenu>();
    }
    // The values must be stored before changeState, since entering the screen is what reads them.
    // The default team 4 serves the tests that do not care who plays.
    void at(int stage, int r0, int r1, int r2, int team = 4) {
        PlayerPrefs::SetInt("ASIAN", stage);
        PlayerPrefs::SetInt("ASIAN0", r0);
        PlayerPrefs::SetInt("ASIAN1", r1);
        PlayerPrefs::SetInt("ASIAN2", r2);
        PlayerPrefs::SetInt("mySelectedTeam", team);
        mm->changeState(MS::VS);
    }
    // The colour of each shown result mark; hidden ones are left out.
    std::vector<engine::Color> marks() const {
        std::vector<engine::Color> out;
        // The order f1 to f4 matters, because the result is compared with the expected colours
        // position by position.
        for (engine::Image* f : {vs->f1, vs->f2, vs->f3, vs->f4})
            if (f->gameObject().activeSelf()) out.push_back(f->color);
        return out;
    }
};
} // namespace

TEST_F(VsMenuTest, EachStageShowsItsTitleDifficultyAndResults) {
    struct Case {
        int stage, r0, r1, r2;
        const char* header;
        int difficulty;
        std::vector<engine::Color> marks;
        bool rules;
    };
    // The stage sets how many marks show, and the stored results set their colours. Stage 2 with
    // results 2 and 1 gives red, then green. Stage 4 with 1, 1, 2 gives green, green, red and a
    // fourth green for the semi-final that had to be won to get there.
    const Case cases[] = {
        {0, 0, 0, 0, "GROUP STAGE\n Match 1", 1, {}, true},
        {0, 1, 0, 0, "GROUP STAGE\n Match 1", 1, {}, false}, // the rules show before the first match only
        {1, 1, 0, 0, "GROUP STAGE\n Match 2", 1, {kGreen}, false},
        {2, 2, 1, 0, "GROUP STAGE\n Match 3", 2, {kRed, kGreen}, false},
        {3, 1, 2, 1, "SEMI FINAL", 3, {kGreen, kRed, kGreen}, false},
        {4, 1, 1, 2, "FINAL", 3, {kGreen, kGreen, kRed, kGreen}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        // No case expects 0, so a difficulty left over from the case before cannot pass for a
        // fresh one.
        PlayerPrefs::SetInt("DIFFICULTY", 0);
        at(c.stage, c.r0, c.r1, c.r2);
        EXPECT_EQ(vs->header->text, c.header);
        EXPECT_EQ(pref("DIFFICULTY"), c.difficulty);
        EXPECT_EQ(marks(), c.marks);
        EXPECT_EQ(vs->rules->activeSelf(), c.rules);
        EXPECT_FALSE(vs->fail->activeSelf());
    }
    // A stage the tournament does not have leaves the title and difficulty as they were.
    PlayerPrefs::SetInt("DIFFICULTY", 2);
    // The loop ended on the final, so its title is still there. Difficulty was set to 2, not the
    // final's 3, so an unwanted write would show.
    at(6, 1, 1, 1);
    EXPECT_EQ(vs->header->text, "FINAL");
    EXPECT_EQ(pref("DIFFICULTY"), 2);
}

TEST_F(VsMenuTest, OpponentsFollowTheTableOfThePlayersTeam) {
    struct Case {
        int team;
        std::array<int, 5> opponents;
    };
    // Each row is indexed by stage: team 5 meets 4 in the first match and 0 in the semi-final,
    // stage 3.
    const Case cases[] = {
        {5, {4, 12, 8, 0, 2}},
        {0, {12, 2, 8, 4, 5}},
        {8, {5, 12, 2, 4, 0}},
    };
    for (const Case& c : cases)
        for (int stage = 0; stage < 5; ++stage) {
            at(stage, 1, 1, 1, c.team);
            EXPECT_EQ(pref("enemySelectedTeam"), c.opponents[static_cast<size_t>(stage)])
                << c.team << " stage " << stage;
        }

    // The screen shows both sides as the game state holds them, not the stored teams it just drew.
    mm->MyTeam = &mm->WorldCup[2];
    mm->EnemyTeam = &mm->WorldCup[8];
    at(3, 1, 1, 1, 5);
    // The stored opponent comes from team 5's row at stage 3, while the flags and name below come
    // from the two pointers set above.
    EXPECT_EQ(pref("enemySelectedTeam"), 0);
    EXPECT_EQ(vs->my->sprite, engine::Texture::named(mm->WorldCup[2].icon));
    EXPECT_EQ(vs->em->sprite, engine::Texture::named(mm->WorldCup[8].icon));
    EXPECT_EQ(vs->emName->text, mm->WorldCup[8].shortName);
    // The fielding side wears the opponent's kit.
    ASSERT_NE(mm->enemydress->mainTexture, nullptr);
    EXPECT_EQ(mm->enemydress->mainTexture->name(), "kits/0");
    EXPECT_EQ(mm->enemykit->mainTexture->name(), "kits/00");
    // Pixels are compared because the kit texture goes by the name kits/00 here, yet must carry
    // the picture of the first kit of team 0.
    EXPECT_EQ(mm->enemykit->mainTexture->pixels(), engine::Texture::named(mm->tempList[0].kits[0].kit)->pixels());
}

TEST_F(VsMenuTest, ATeamOutsideTheTournamentKeepsItsOpponentUnlessItIsItself) {
    // Team 3 has no row in the opponent table, so the stored opponent 7 must survive entering
    // stage 1.
    PlayerPrefs::SetInt("enemySelectedTeam", 7);
    at(1, 1, 0, 0, 3);
    EXPECT_EQ(pref("enemySelectedTeam"), 7);
    // With no stage to read, a clash is resolved by the replacement table.
    PlayerPrefs::SetInt("enemySelectedTeam", 8);
    // Stage 9 lies beyond the five entries of team 8's row, and the stored opponent is team 8
    // itself, so 12 has to take its place.
    at(9, 1, 1, 1, 8);
    EXPECT_EQ(pref("enemySelectedTeam"), 12);
}

TEST_F(VsMenuTest, PlayNeedsTwoGroupWinsForTheKnockOuts) {
    addMatchScene();
    // Results 1, 2, 2 hold a single win, one short of what the semi-final asks for.
    at(3, 1, 2, 2);
    ASSERT_TRUE(click("vsPanel/PlayButton"));
    EXPECT_TRUE(vs->fail->activeSelf());
    // Failing clears the stored progress at once, before the card's button is pressed. The screen
    // itself stays in the VS state.
    for (const char* key : {"ASIAN", "ASIAN0", "ASIAN1", "ASIAN2"}) EXPECT_EQ(pref(key), 0) << key;
    EXPECT_EQ(mm->state, MS::VS);
    // Its button starts the tournament over from the first match.
    ASSERT_TRUE(click("vsPanel/fail/Card/OkButton"));
    EXPECT_FALSE(vs->fail->activeSelf());
    EXPECT_EQ(vs->header->text, "GROUP STAGE\n Match 1");

    // Two losses do not stop the third group match: wins are only counted from the knock-outs on.
    at(2, 2, 2, 0);
    // Calls made so far are dropped, because the check below compares the whole list, not just one
    // entry.
    services.calls.clear();
    ASSERT_TRUE(click("vsPanel/PlayButton"));
    EXPECT_EQ(mm->mode, MenuManger::GAMEMODE::TOURNAMENT);
    EXPECT_EQ(mm->state, MS::LOADING);
    EXPECT_EQ(services.calls, std::vector<std::string>{"custom:TournamentA Stage=GROUP STAGE\n Match 3"});
}

TEST_F(VsMenuTest, AFinalWithTwoGroupWinsIsPlayedAndTheRulesClose) {
    at(0, 0, 0, 0);
    ASSERT_TRUE(vs->rules->activeSelf());
    ASSERT_TRUE(click("vsPanel/rules/Card/OkButton"));
    EXPECT_FALSE(vs->rules->activeSelf());

    // Results 1, 2, 1 are two wins, just enough for the final. Unlike the test before, this one
    // adds no match scene, so Play sets the mode but cannot leave the screen.
    at(4, 1, 2, 1);
    ASSERT_TRUE(click("vsPanel/PlayButton"));
    EXPECT_FALSE(vs->fail->activeSelf());
    EXPECT_EQ(mm->state, MS::VS) << "no match scene in this build: the screen stays";
    EXPECT_EQ(mm->mode, MenuManger::GAMEMODE::TOURNAMENT);
}
