/*
 * Drives the World Cup fixture list from the main menu's button and checks both what the screen
 * draws and what it stores. The tests go through open(), which builds a fresh menu, writes a match
 * number and won flags, and only then clicks into the screen, so the list is drawn from that
 * state. Small helpers read the rows back from the scene objects. After a click on Next or Back
 * the result is judged by the menu state, the mode and the preference keys left behind.
 */
#include "../menu/MenuScreenFixture.h"
#include "engine/image/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/career/worldcup/CupMarks.h"
#include "game/career/worldcup/WorldCupListiner.h"

#include <set>

using engine::PlayerPrefs;
using GM = MenuManger::GAMEMODE;
using MS = MenuManger::MenuState;

namespace {
// Both texts are compared as whole strings, so the spaces around the line break in the second one
// count.
const char* const kGroupText = "Win 5 matches to qualify for semi finals";
const char* const kOutText = "You didn't qualify for the semi final \n Go next to reset the league";

// The fixture screen, opened by the main menu's World Cup button on a store that holds the
// given match count and won matches.
class WorldCupTest : public MenuScreenTest {
protected:
    // Null until the first open(), and replaced by each further one, so table tests must read it
    // again after opening a case.
    MenuManger* mm = nullptr;
    // The asserts need a void function and, when they fail, leave only open(): the calling test
    // runs on.
    void open(int level, const std::set<int>& won, std::vector<std::pair<std::string, int>> prefs = {}) {
        prefs.push_back({"TutorialManager", 1}); // every mode button is open
        mm = &freshMenu(prefs);
        // The bare key is the current match; with a number appended it is that match's won flag.
        // Level 4 with wins {1, 3} gives worldcupLEVEL = 4, worldcupLEVEL1 = 1 and worldcupLEVEL3
        // = 1.
        PlayerPrefs::SetInt("worldcupLEVEL", level);
        for (int n : won) PlayerPrefs::SetInt("worldcupLEVEL" + std::to_string(n), 1);
        ASSERT_TRUE(click("MainMenuPanel/ModeContent/ModeRow/WorldCupButton"));
        ASSERT_EQ(mm->state, MS::WORLDCUPLEVELS);
    }
    // The row is found by its name but the part by its child index, so the order of a row's
    // children has to agree with the kRow constants.
    static engine::GameObject* cell(int row, int child) {
        return &object("WorldCupPanel/Fixtures/" + std::to_string(row))->transform().GetChild(child)->gameObject();
    }
    // "tick", "cross" or "" (no mark) for each row.
    static std::vector<std::string> results() {
        std::vector<std::string> out;
        for (int n = 0; n < 13; ++n) {
            engine::GameObject* mark = cell(n, WorldCupListiner::kRowResult);
            // Activity is decided before the sprite is looked at: a hidden mark counts as none
            // whatever sprite it holds. A visible mark with no sprite or a strange one gives "?",
            // which equals no expected value and so fails.
            if (!mark->activeSelf()) {
                out.push_back("");
                continue;
            }
            const auto& sprite = mark->GetComponent<engine::Image>()->sprite;
            out.push_back(sprite && sprite->name() == CupMarks::tick    ? "tick"
                          : sprite && sprite->name() == CupMarks::cross ? "cross"
                                                                        : "?");
        }
        return out;
    }
    // Returns a list, not one number, so that a second highlighted row shows up in the comparison
    // as clearly as a missing one.
    static std::vector<int> currentMarks() {
        std::vector<int> out;
        for (int n = 0; n < 13; ++n)
            if (cell(n, WorldCupListiner::kRowMark)->activeSelf()) out.push_back(n);
        return out;
    }
    static std::string description() { return object("WorldCupPanel/description")->GetComponent<engine::Text>()->text; }
};
} // namespace

TEST_F(WorldCupTest, FixtureListShowsResultsTheCurrentMatchAndTheQualification) {
    const std::set<int> fiveWins{1, 2, 4, 6, 8};
    struct Case {
        const char* what;
        int stored;
        std::set<int> won;
        // Differs from the stored number only in the last case: the rows end at 12, so a stored 13
        // is brought back to 12, and the preference itself is rewritten.
        int shownAs; // the current match after the refresh
        const char* text;
        std::vector<int> marks;
    };
    const Case cases[] = {
        {"a fresh cup", 1, {}, 1, kGroupText, {1}},
        {"under way", 4, {1, 3}, 4, kGroupText, {4}},
        {"five group wins", 10, fiveWins, 10, "You have qualified for the semi-final", {}},
        {"four group wins", 10, {1, 2, 3, 4}, 10, kOutText, {}},
        {"semi-final won", 11, {1, 2, 3, 4, 5, 6}, 11, "You have qualified for the final match", {}},
        {"past the won cup", 13, {1, 2, 3, 4, 5, 10, 11}, 12, "You won the league \n Go next to reset the league", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(c.stored, c.won);
        EXPECT_EQ(pref("worldcupLEVEL"), c.shownAs);
        EXPECT_EQ(mm->currentLevel, c.shownAs);
        EXPECT_EQ(description(), c.text);
        EXPECT_EQ(currentMarks(), c.marks);
        const std::vector<std::string> marks = results();
        // Match 0 is never played; its flag is set at launch, so it shows a tick.
        EXPECT_EQ(marks[0], "tick");
        for (int n = 1; n < 13; ++n) {
            SCOPED_TRACE(n);
            // Rows from the current match on are blank, earlier ones follow their flag. At match 4
            // with wins {1, 3}, row 1 is a tick, 2 a cross, 3 a tick, and 4 to 12 are empty.
            EXPECT_EQ(marks[static_cast<size_t>(n)], n >= c.shownAs ? "" : c.won.count(n) ? "tick" : "cross");
        }
    }
}

TEST_F(WorldCupTest, RowsAndHeaderNameTheFixturesOfTheTable) {
    open(3, {1});
    // Expected names are looked up through the menu's own tables, so the test follows a change in
    // the fixture data.
    const Levels& fixture = mm->worldcupLevels[3];
    const auto& list = *mm->currentTeamList;
    EXPECT_EQ(object("WorldCupPanel/team1name")->GetComponent<engine::Text>()->text,
              list[static_cast<size_t>(fixture.Team1number)].shortName);
    EXPECT_EQ(object("WorldCupPanel/team2name")->GetComponent<engine::Text>()->text,
              list[static_cast<size_t>(fixture.Team2number)].shortName);
    for (int n = 0; n < 13; ++n) {
        SCOPED_TRACE(n);
        const Levels& f = mm->worldcupLevels[static_cast<size_t>(n)];
        // The row names the Team2 side without regard to the fixture's type.
        EXPECT_EQ(cell(n, WorldCupListiner::kRowEnemyName)->GetComponent<engine::Text>()->text,
                  list[static_cast<size_t>(f.Team2number)].shortName);
        EXPECT_EQ(cell(n, WorldCupListiner::kRowEnemyIcon)->GetComponent<engine::Image>()->sprite->name(),
                  list[static_cast<size_t>(f.Team2number)].icon);
    }
}

// Next plays the current group match through the kit screen, each side where the fixture's
// type puts it; a finished group sends a qualified player to the stadium screen and resets a
// cup that is lost or won.
TEST_F(WorldCupTest, NextPlaysTheFixtureOrStartsTheCupAgain) {
    struct Case {
        const char* what;
        int stored;
        std::set<int> won;
        MS state;
        GM mode;
        int level; // worldcupLEVEL afterwards
        // 0 stands for a ModeCounter that must not have been written.
        int modeCounter;
    };
    const Case cases[] = {
        {"a batting group match", 2, {1}, MS::KITSELECTION, GM::LEVELS_BAT, 2, 0},
        {"a bowling group match", 3, {1}, MS::KITSELECTION, GM::LEVELS_BALL, 3, 0},
        {"the semi-final with five wins", 10, {1, 2, 3, 4, 5}, MS::ENRSELECTION, GM::LEVELS_BAT, 10, 1},
        {"four wins: out of the cup", 10, {1, 2, 3, 4}, MS::WORLDCUPLEVELS, GM::OFF, 1, 1},
        {"stored past the won cup", 13, {1, 2, 3, 4, 5, 10, 11}, MS::WORLDCUPLEVELS, GM::OFF, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A chosen team of 2 is stored so that the reset to -1 is a visible change.
        open(c.stored, c.won, {{"myWorldCupSelectedTeam", 2}});
        ASSERT_TRUE(click("WorldCupPanel/NextButton"));
        EXPECT_EQ(mm->state, c.state);
        EXPECT_EQ(mm->mode, c.mode);
        EXPECT_EQ(pref("worldcupLEVEL"), c.level);
        EXPECT_EQ(pref("ModeCounter"), c.modeCounter == 0 ? -99 : c.modeCounter);
        if (c.modeCounter) {
            EXPECT_EQ(pref("Mode1"), 1);
        }
        // The flags are expected to read 0 and not the -99 of an unwritten key, so the reset
        // stores zeros, for match 0 as well.
        if (c.state == MS::WORLDCUPLEVELS) {
            // The reset clears every match flag and the chosen team, and the list is redrawn.
            for (int n = 0; n <= 12; ++n) EXPECT_EQ(pref("worldcupLEVEL" + std::to_string(n)), 0) << n;
            EXPECT_EQ(pref("myWorldCupSelectedTeam"), -1);
            EXPECT_EQ(description(), kGroupText);
            EXPECT_EQ(currentMarks(), std::vector<int>{1});
            continue;
        }
        const Levels& f = mm->worldcupLevels[static_cast<size_t>(c.stored)];
        EXPECT_EQ(mm->currentLevel, c.stored);
        EXPECT_EQ(mm->challangeno, c.stored);
        // The semi-final goes to the stadium screen first, so teams and kits are checked for group
        // matches only.
        if (c.state != MS::KITSELECTION) continue;
        // A batting match gives the player the Team1 side. A bowling match swaps the two, so the
        // player takes Team2number and the opponent Team1number.
        const bool bowls = c.mode == GM::LEVELS_BALL;
        const int mine = bowls ? f.Team2number : f.Team1number, theirs = bowls ? f.Team1number : f.Team2number;
        EXPECT_EQ(pref("mySelectedTeam"), mine);
        EXPECT_EQ(pref("enemySelectedTeam"), theirs);
        EXPECT_EQ(pref("SelectedTeam"), mine);
        EXPECT_EQ(pref("SelectedEnemy"), theirs);
        EXPECT_EQ(mm->MyTeam, &(*mm->currentTeamList)[static_cast<size_t>(mine)]);
        EXPECT_EQ(mm->EnemyTeam, &(*mm->currentTeamList)[static_cast<size_t>(theirs)]);
        EXPECT_EQ(mm->enemykit->mainTexture, mm->allKitsTextures[static_cast<size_t>(theirs)]);
    }
}

TEST_F(WorldCupTest, ShowingTheListHidesTheNativeAdAgainASecondLater) {
    open(1, {});
    auto hides = [&] { return std::count(services.calls.begin(), services.calls.end(), "hideNativeBanner"); };
    const auto atOnce = hides();
    // Only a lower bound, because the exact check is on the growth of the count after the wait.
    EXPECT_GE(atOnce, 1);
    // These frames must carry the clock past the delay of a second, and exactly one more hide may
    // happen in them.
    frames(70);
    EXPECT_EQ(hides(), atOnce + 1);
    ASSERT_TRUE(click("WorldCupPanel/TopBar/BackButton"));
    EXPECT_EQ(mm->state, MS::MAINMENU);
}
