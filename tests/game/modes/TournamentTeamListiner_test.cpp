/*
 * Checks the screen on which the player takes one of a level's two teams. The fixture's open()
 * stores teams 3 and 7 in a fresh menu, enters the selection state and keeps the menu and the
 * screen's component for the test body. Clicks then go in by object path, and what they changed is
 * read back from the menu, the component and the stored preferences.
 */
#include "../menu/MenuScreenFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/modes/TournamentTeamListiner.h"

using MS = MenuManger::MenuState;
using GM = MenuManger::GAMEMODE;

namespace {
class SidePickerTest : public MenuScreenTest {
protected:
    MenuManger* mm = nullptr;
    TournamentTeamListiner* s = nullptr;
    // A level between teams 3 and 7 of the current list.
    void open() {
        mm = &freshMenu();
        mm->selectedTeam1 = 3;
        mm->selectedTeam2 = 7;
        mm->changeState(MS::TOURNAMENTTEAMSELECTION);
        s = mm->TournamentTeamSelection->GetComponent<TournamentTeamListiner>();
        ASSERT_NE(s, nullptr);
    }
    // Gives the address of the list entry itself, so comparing it with MyTeam or EnemyTeam tests
    // identity, not equal contents.
    Team* team(int i) const { return &mm->currentTeamList->at(static_cast<size_t>(i)); }
};
} // namespace

TEST_F(SidePickerTest, ShowsTheLevelsTwoTeamsWithNeitherSidePicked) {
    open();
    EXPECT_EQ(mm->state, MS::TOURNAMENTTEAMSELECTION);
    EXPECT_EQ(s->team1->text, team(3)->shortName);
    EXPECT_EQ(s->team2->text, team(7)->shortName);
    EXPECT_EQ(s->flag1->sprite, engine::Texture::named(team(3)->icon));
    EXPECT_EQ(s->flag2->sprite, engine::Texture::named(team(7)->icon));
    EXPECT_FALSE(s->selected1->activeSelf());
    EXPECT_FALSE(s->selected2->activeSelf());
}

TEST_F(SidePickerTest, APickedSideIsThePlayersInTheStoreTheGameStateAndTheKits) {
    struct Case {
        const char* side;
        int mine, theirs;
    };
    // open() runs for both cases, so the second pick starts from an unpicked screen. Side2 turns
    // the pair round: team 7 is the player's and 3 the enemy's.
    for (const Case& c : {Case{"Side1", 3, 7}, Case{"Side2", 7, 3}}) {
        SCOPED_TRACE(c.side);
        open();
        ASSERT_TRUE(click(std::string("TournamentTeamSelection/") + c.side));
        EXPECT_EQ(mm->MyTeam, team(c.mine));
        EXPECT_EQ(mm->EnemyTeam, team(c.theirs));
        EXPECT_EQ(pref("mySelectedTeam"), c.mine);
        EXPECT_EQ(pref("enemySelectedTeam"), c.theirs);
        EXPECT_EQ(pref("SelectedTeam"), c.mine);
        EXPECT_EQ(pref("SelectedEnemy"), c.theirs);
        EXPECT_EQ(mm->mykit->mainTexture, mm->allKitsTextures.at(static_cast<size_t>(c.mine)));
        EXPECT_EQ(mm->enemykit->mainTexture, mm->allKitsTextures.at(static_cast<size_t>(c.theirs)));
        EXPECT_EQ(mm->mode, GM::LEVELS_BAT);
        EXPECT_EQ(s->selected1->activeSelf(), c.mine == 3);
        EXPECT_EQ(s->selected2->activeSelf(), c.mine == 7);
    }
}

TEST_F(SidePickerTest, NextGoesToTheKitsAndBackToTheChallenges) {
    open();
    ASSERT_TRUE(click("TournamentTeamSelection/NextButton"));
    EXPECT_EQ(mm->state, MS::KITSELECTION);
    EXPECT_EQ(mm->prev, MS::TOURNAMENTTEAMSELECTION);
    // The screen is opened again because Next has already left it for the kits.
    open();
    ASSERT_TRUE(click("TournamentTeamSelection/TopBar/BackButton"));
    EXPECT_EQ(mm->state, MS::CHALLANGE);
}
