// The level map from the main menu's career button: which levels are open, won and current for
// a stored "LevelMapPref", and what choosing a level sets up for the match.
#include "../menu/MenuScreenFixture.h"
#include "engine/ui/Text.h"
#include "game/activity/ActivityManager.h"
#include "game/career/levels/LevelModeMenuListiner.h"

using GM = MenuManger::GAMEMODE;
using MS = MenuManger::MenuState;

namespace {
class LevelMapTest : public MenuScreenTest {
protected:
    MenuManger* mm = nullptr;
    void open(const std::vector<std::pair<std::string, int>>& prefs = {}) {
        // The tutorial is behind the player, so the career button opens the map itself.
        std::vector<std::pair<std::string, int>> all = {{"TutorialManager", 1}};
        all.insert(all.end(), prefs.begin(), prefs.end());
        mm = &freshMenu(all);
        ASSERT_TRUE(click("MainMenuPanel/ModeContent/ModeRow/LevelModeButton"));
        // The map leaves the state at CHALLANGE, as the game always has.
        ASSERT_TRUE(mm->LevelMapPanel->activeSelf());
        ASSERT_EQ(mm->state, MS::CHALLANGE);
    }
    static std::string level(int n) { return "LevelMapPanel/Map/Viewport/Content/Levels/" + std::to_string(n); }
    // What a level's button shows: P(lay) or L(ocked), then c(urrent) and w(on) marks.
    static std::string look(int n) {
        std::string s =
            object(level(n) + "/LabelHolder/Label")->GetComponent<engine::Text>()->text == "PLAY" ? "P" : "L";
        if (active(level(n) + "/Current")) s += "c";
        if (active(level(n) + "/Won")) s += "w";
        return s;
    }
};
} // namespace

TEST_F(LevelMapTest, OpenWonAndCurrentLevelsFollowTheStoredCount) {
    struct Case {
        int stored;
        std::vector<std::pair<int, std::string>> looks;
    };
    const Case cases[] = {
        {1, {{1, "Pc"}, {2, "L"}, {49, "L"}}}, // a fresh install plays level 1 only
        {4, {{1, "Pw"}, {3, "Pw"}, {4, "Pc"}, {5, "L"}}},
        {49, {{1, "Pw"}, {48, "Pw"}, {49, "Pc"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        open({{"LevelMapPref", c.stored}});
        for (const auto& [n, expected] : c.looks) EXPECT_EQ(look(n), expected) << "level " << n;
        EXPECT_FALSE(click(level(c.stored + 1))) << "the level after the current one is locked";
        EXPECT_TRUE(mm->LevelMapPanel->activeSelf());
    }
}

TEST_F(LevelMapTest, ChoosingALevelSetsUpItsSidesAndStartsTheMatch) {
    struct Case {
        int level;
        GM mode;
        int mine, enemy; // stored team numbers
        const char* myName; // the identity the player's record shows
    };
    // Level 1 is England batting against India; level 5 South Africa bowling to West Indies: the
    // player's record is West Indies' entry wearing South Africa's name.
    for (const Case& c : {Case{1, GM::LEVELS_BAT, 4, 5, "England"}, Case{5, GM::LEVELS_BALL, 10, 8, "South Africa"}}) {
        SCOPED_TRACE(c.level);
        open({{"LevelMapPref", 6}});
        addMatchScene();
        // As a player drags the map: the level comes into view before it is pressed.
        auto* map = mm->LevelMapPanel->GetComponent<LevelModeMenuListiner>();
        map->SnapTo(engine::RectTransform::of(*object(level(c.level))));
        ASSERT_TRUE(click(level(c.level)));
        EXPECT_EQ(mm->currentLevel, c.level);
        EXPECT_EQ(mm->challangeno, c.level);
        EXPECT_EQ(mm->mode, c.mode);
        EXPECT_EQ(mm->higherMode, GM::LEVELMODE);
        EXPECT_EQ(pref("mySelectedTeam"), c.mine);
        EXPECT_EQ(pref("enemySelectedTeam"), c.enemy);
        EXPECT_EQ(pref("SelectedTeam"), c.mine);
        ASSERT_NE(mm->MyTeam, nullptr);
        EXPECT_EQ(mm->MyTeam, &(*mm->currentTeamList)[static_cast<size_t>(c.mine)]);
        EXPECT_EQ(mm->MyTeam->name, c.myName);
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name, MatchSceneLoader::sceneName);
    }
}

TEST_F(LevelMapTest, TheWarmUpButtonPreparesTheLevelAndOpensTheWarmUp) {
    bool warmUpLoaded = false;
    open({{"LevelMapPref", 2}});
    engine::SceneManager::registerScene("Activity", [&] { warmUpLoaded = true; });
    ActivityManager::activityCount = 3;
    ASSERT_TRUE(click(level(1) + "/Warmup"));
    frames(2);
    EXPECT_TRUE(warmUpLoaded);
    EXPECT_EQ(ActivityManager::activityCount, -1) << "the warm-up starts at its first task";
    EXPECT_EQ(mm->currentLevel, 1);
    EXPECT_EQ(mm->mode, GM::LEVELS_BAT);
    EXPECT_FALSE(active(level(3) + "/Warmup")) << "only open levels offer anything";
}
