/*
 * Checks the carousel that shows the chosen team between its two neighbours and lets the player
 * switch leagues. Teams run from 1 to 6 and leagues from 1 to 5, both in a ring. The arrows write
 * the settings, and the names and flags follow from the menu's current team list, so a league
 * change renames all three slots while the team number stays. The last test follows the next
 * button, which leads on to the opponent's screen or, in the tournament, to the versus screen.
 */
#include "../menu/MenuScreenFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/modes/TeamSelectionListiner.h"
#include "game/modes/VsMenu.h"

using engine::PlayerPrefs;
using MS = MenuManger::MenuState;

namespace {
class TeamCarouselTest : public MenuScreenTest {
protected:
    MenuManger* mm = nullptr;
    TeamSelectionListiner* t = nullptr;
    void open(const std::vector<std::pair<std::string, int>>& prefs = {}) {
        mm = &freshMenu(prefs);
        mm->changeState(MS::TEAMSELECTION);
        t = mm->TeamSelectionPanel->GetComponent<TeamSelectionListiner>();
        ASSERT_NE(t, nullptr);
    }
    // Reads the menu's current list at the time of the call, so the expected names follow a league
    // change; at throws if the list is too short.
    std::string nameOf(int i) const { return mm->currentTeamList->at(static_cast<size_t>(i)).name; }
    std::string iconOf(int i) const { return mm->currentTeamList->at(static_cast<size_t>(i)).icon; }
    // Previous, centre and next names as the screen shows them.
    std::vector<std::string> shown() const { return {t->perName->text, t->centerName->text, t->nextName->text}; }
    std::vector<std::string> names(int prev, int centre, int next) const {
        return {nameOf(prev), nameOf(centre), nameOf(next)};
    }
};
} // namespace

TEST_F(TeamCarouselTest, ShowsTheStoredTeamBetweenItsNeighboursAndWrapsRoundSix) {
    open({{"mySelectedTeam", 1}});
    EXPECT_EQ(mm->state, MS::TEAMSELECTION);
    EXPECT_EQ(shown(), names(6, 1, 2)) << "the previous flag of team 1 is team 6";
    EXPECT_EQ(t->CenterFlag->sprite, engine::Texture::named(iconOf(1)));
    EXPECT_EQ(t->prevFlag->sprite, engine::Texture::named(iconOf(6)));
    EXPECT_EQ(t->leagueName->text, "WorldCup");

    struct Case {
        const char* arrow;
        int from, to;
    };
    for (const Case& c : {Case{"NextTeamButton", 6, 1}, Case{"NextTeamButton", 3, 4}, Case{"PrevButton", 1, 6},
                          Case{"PrevButton", 5, 4}}) {
        SCOPED_TRACE(std::string(c.arrow) + " from " + std::to_string(c.from));
        // The setting is changed after the screen has opened, so the arrow must start from the
        // stored number. In the first case the screen shows 1 and 6 is stored: next must give 1,
        // where counting from the shown team would give 2.
        PlayerPrefs::SetInt("mySelectedTeam", c.from);
        ASSERT_TRUE(click(std::string("TeamSelectionPanel/") + c.arrow));
        EXPECT_EQ(pref("mySelectedTeam"), c.to);
        EXPECT_EQ(t->currnetYeam, c.to);
        EXPECT_EQ(t->centerName->text, nameOf(c.to));
        EXPECT_EQ(mm->MyTeam, &mm->currentTeamList->at(static_cast<size_t>(c.to))) << "the game plays the team shown";
    }
}

TEST_F(TeamCarouselTest, TheLeagueArrowsSwitchBothSidesAndWrapRoundFive) {
    struct Case {
        const char* arrow;
        int from, to;
        const char* leagueShown;
    };
    // Next from 5 wraps to 1 and previous from 1 wraps to 5; there is no league 0 in the ring.
    for (const Case& c : {Case{"LeagueNext", 5, 1, "WorldCup"}, Case{"LeagueNext", 1, 2, "Indian"},
                          Case{"LeaguePrev", 1, 5, "Windies"}, Case{"LeaguePrev", 3, 2, "Indian"}}) {
        SCOPED_TRACE(std::string(c.arrow) + " from " + std::to_string(c.from));
        open({{"LEAGUE", c.from}, {"ENEMYLEAGUE", c.from}, {"mySelectedTeam", 2}});
        ASSERT_TRUE(click(std::string("TeamSelectionPanel/") + c.arrow));
        EXPECT_EQ(pref("LEAGUE"), c.to);
        EXPECT_EQ(pref("ENEMYLEAGUE"), c.to);
        // Both sides must use the very same list, not two lists with equal contents.
        EXPECT_EQ(mm->currentTeamList, mm->currentEnemyTeamList);
        EXPECT_EQ(t->leagueName->text, c.leagueShown);
        EXPECT_EQ(shown(), names(1, 2, 3)) << "the names come from the new list";
    }
}

TEST_F(TeamCarouselTest, setflagOnlyNumbersTheThreeSlots) {
    open({{"mySelectedTeam", 3}});
    const auto before = shown();
    // Slot numbers wrap as the teams do, so centre 6 has 5 before it and 1 after it. The texts
    // must not change, because this call does not redraw them.
    t->setflag(6);
    EXPECT_EQ((std::vector<int>{t->prevflagNumber, t->currentflagNumber, t->nextflagNumber}),
              (std::vector<int>{5, 6, 1}));
    EXPECT_EQ(shown(), before);
}

TEST_F(TeamCarouselTest, NextLeadsToTheOpponentForTheTeamChoiceAndToTheVsScreenForTheTournament) {
    open({{"mySelectedTeam", 2}});
    ASSERT_TRUE(click("TeamSelectionPanel/NextButton"));
    EXPECT_EQ(mm->state, MS::ENEMYTEAMSELECTION);

    // A team outside the tournament's six picks its team on the tournament's own carousel.
    mm = &freshMenu({{"mySelectedTeam", 1}, {"TutorialManager", 1}});
    ASSERT_TRUE(click("MainMenuPanel/ModeContent/ModeRow/TournamentButton"));
    EXPECT_EQ(mm->state, MS::ASIANSELECTION);
    // The tournament has its own panel, so its label is looked up by path; t still refers to the
    // carousel opened at the start.
    EXPECT_EQ(object("asianSelectionPanel/centerName")->GetComponent<engine::Text>()->text, nameOf(1));
    ASSERT_TRUE(click("asianSelectionPanel/NextTeamButton"));
    EXPECT_EQ(pref("mySelectedTeam"), 2);
    ASSERT_TRUE(click("asianSelectionPanel/NextButton"));
    EXPECT_EQ(mm->state, MS::VS);
    // The team reached with the arrow, 2 and not the stored 1, must be the one whose flag the
    // versus screen shows.
    EXPECT_EQ(mm->vsPanel->GetComponent<VsMenu>()->my->sprite, engine::Texture::named(iconOf(2)));
}
