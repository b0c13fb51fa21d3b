// The challenge list from the main menu: each card's lock, label, current mark, winner and skip
// offer for a stored progress, choosing a card, and the skip video settling the current level.
#include "../ads/ScriptedAds.h"
#include "../menu/MenuScreenFixture.h"
#include "engine/image/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/career/challenges/ChallangeMenuListiner.h"

using GM = MenuManger::GAMEMODE;
using MS = MenuManger::MenuState;

namespace {
class ChallengeListTest : public MenuScreenTest {
protected:
    MenuManger* mm = nullptr;
    ScriptedAds* ads = nullptr;
    void open(const std::vector<std::pair<std::string, int>>& prefs = {}, bool videoReady = false) {
        auto a = std::make_unique<ScriptedAds>();
        a->fill = videoReady;
        ads = a.get();
        engine::Services::setAds(std::move(a));
        // Past the tutorial, every mode button of the main menu answers.
        std::vector<std::pair<std::string, int>> all = {{"TutorialManager", 1}};
        all.insert(all.end(), prefs.begin(), prefs.end());
        mm = &freshMenu(all);
        ASSERT_TRUE(click("MainMenuPanel/ModeContent/ModeRow/ChallengeButton"));
        ASSERT_EQ(mm->state, MS::CHALLANGE);
    }
    static std::string card(int l) { return "challangePanel/List/Viewport/Content/" + std::to_string(l); }
    static std::string text(const std::string& path) {
        engine::GameObject* o = object(path);
        return o ? o->GetComponent<engine::Text>()->text : "(hidden " + path + ")";
    }
    // A card's label, then l(ock), c(urrent), v(ideo) and b(adge) when shown.
    static std::string look(int l) {
        std::string s = text(card(l) + "/LabelHolder/Label");
        for (auto [part, mark] : {std::pair{"Lock", 'l'}, {"Current", 'c'}, {"Video", 'v'}, {"Badge", 'b'}})
            if (active(card(l) + "/" + part)) s += std::string(" ") + mark;
        return s;
    }
    static std::string winner(int l) { return text(card(l) + "/Badge/Winner"); }
};
} // namespace

TEST_F(ChallengeListTest, CardsShowLockCurrentWinnerAndSkipForTheStoredProgress) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, int>> prefs;
        bool videoReady;
        std::vector<std::pair<int, std::string>> looks;
    };
    // Level 1 is India (5) against Pakistan (7); level 2 Bangladesh (3) against Sri Lanka (9).
    const Case cases[] = {
        {"fresh install", {}, true, {{0, "LOCKED l"}, {1, "PLAY c b"}, {2, "LOCKED l v"}, {3, "LOCKED l"}}},
        {"no video ready", {}, false, {{2, "LOCKED l"}}},
        {"level 1 won, 2 current",
         {{"LEVEL2", 1}, {"CLEVEL", 2}, {"MATCHWINBY1", 5}},
         true,
         {{1, "PLAY b"}, {2, "PLAY c b"}, {3, "LOCKED l v"}}},
        // the current level is never shown locked, even before its unlock flag is written
        {"current but not flagged", {{"CLEVEL", 3}}, false, {{3, "LOCKED c"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.prefs, c.videoReady);
        for (const auto& [l, expected] : c.looks) EXPECT_EQ(look(l), expected) << "card " << l;
        EXPECT_EQ(text(card(1) + "/Names/Team1"), "IND");
        EXPECT_EQ(text(card(1) + "/Names/Team2"), "PAK");
        EXPECT_EQ(text(card(1) + "/Target"), "7");
    }
}

TEST_F(ChallengeListTest, TheBadgeNamesTheWinnerAndTheCurrentLevelHidesIt) {
    struct Case {
        int recorded; // "MATCHWINBY2" for Bangladesh (3) against Sri Lanka (9)
        const char* winner;
        bool secondBadge;
    };
    for (const Case& c : {Case{0, "INPROGRESS", false}, Case{3, "Bangladesh", false}, Case{9, "Sri Lanka", true}}) {
        SCOPED_TRACE(c.recorded);
        open({{"LEVEL2", 1}, {"LEVEL4", 1}, {"CLEVEL", 4}, {"MATCHWINBY2", c.recorded}, {"MATCHWINBY4", 6}});
        EXPECT_EQ(winner(2), c.winner);
        auto* badge = object(card(2) + "/Badge")->GetComponent<engine::Image>();
        EXPECT_EQ(badge->sprite, c.secondBadge ? engine::Texture::named("reward/tile_locked")
                                               : engine::Texture::named("reward/tile_open"));
        EXPECT_EQ(winner(4), "???") << "the current level keeps its result hidden, won or not";
    }
    // A winner that is neither of the two teams leaves what the badge said before.
    open({{"LEVEL2", 1}, {"CLEVEL", 4}, {"MATCHWINBY2", 3}});
    engine::PlayerPrefs::SetInt("MATCHWINBY2", 11);
    mm->changeState(MS::CHALLANGE);
    EXPECT_EQ(winner(2), "Bangladesh");
}

TEST_F(ChallengeListTest, AnOpenCardLeadsToTheKitsAndALockedOneOnlyCountsTheModeStep) {
    open({{"LEVEL4", 1}, {"CLEVEL", 4}});
    ASSERT_TRUE(click(card(4)));
    EXPECT_EQ(mm->state, MS::KITSELECTION);
    EXPECT_EQ(mm->currentLevel, 4);
    // level 4 is a bowling level: the player is its second team, New Zealand against South Africa
    EXPECT_EQ(mm->mode, GM::LEVELS_BALL);
    EXPECT_EQ(pref("mySelectedTeam"), 8);
    EXPECT_EQ(pref("enemySelectedTeam"), 6);
    EXPECT_EQ(pref("ModeCounter"), -99) << "below level 6 the mode counter stays";

    mm->challangeno = 7;
    mm->changeState(MS::CHALLANGE);
    ASSERT_TRUE(click(card(9)));
    EXPECT_EQ(mm->state, MS::CHALLANGE) << "a locked card without a video mark goes nowhere";
    EXPECT_EQ(mm->currentLevel, 4);
    EXPECT_EQ(pref("ModeCounter"), 1);
    EXPECT_EQ(pref("Mode1"), 1);
}

TEST_F(ChallengeListTest, TheSkipVideoSettlesTheCurrentLevelForItsFirstTeamAndOpensTheNext) {
    struct Case {
        int recorded; // "MATCHWINBY3" before the skip; level 3 is Australia (2) against England (4)
        int matchesOfAustralia; // "MATCH2" after
        int winner;
    };
    for (const Case& c : {Case{0, 1, 2}, Case{4, 0, 4}}) {
        SCOPED_TRACE(c.recorded);
        open({{"LEVEL3", 1}, {"CLEVEL", 3}, {"MATCHWINBY3", c.recorded}}, true);
        ASSERT_EQ(look(4), "LOCKED l v");
        ASSERT_TRUE(click(card(4)));
        EXPECT_EQ(mm->REWARDSTATE, MenuManger::REWARD::UNLOCKLEVEL);
        ads->finish(true);
        frames(2);
        EXPECT_EQ(pref("LEVEL4"), 1);
        EXPECT_EQ(pref("CLEVEL"), 4);
        EXPECT_EQ(pref("MATCHWINBY3"), c.winner) << "a decided level keeps its winner";
        EXPECT_EQ(pref("MATCH2"), c.matchesOfAustralia == 0 ? -99 : c.matchesOfAustralia);
        EXPECT_EQ(mm->state, MS::CHALLANGE);
        EXPECT_EQ(look(4), "PLAY c b");
    }
}
