/*
 * Loads the whole menu scene and checks what its manager does to stored preferences, team
 * pointers, fixtures, kits and outside services. Values that the load itself must react to go into
 * PlayerPrefs before loadMenu(); after it, tests set public fields or call setters on the live
 * manager. Results are read back from the manager, from GameConstants or PlayerPrefs, and from
 * services.calls, whose entries are compared in order. The lists, pointers and stored numbers
 * belong together: a team pointer aims into the current list at the stored number.
 */
#include "../support/MenuSceneFixture.h"

#include <set>

using engine::GameObject;
using engine::PlayerPrefs;
using MS = MenuManger::MenuState;

namespace {
class MenuMangerTest : public MenuSceneTest {};

// Keeps list order, so one comparison covers the skipped team, the wrap and the number of
// fixtures.
std::vector<int> opponents(const MenuManger& mm) {
    std::vector<int> out;
    for (const Levels& l : mm.worldcupLevels) out.push_back(l.Team2number);
    return out;
}
} // namespace

TEST_F(MenuMangerTest, FreshStartWritesTheFirstRunKeysAndShowsTheMainMenu) {
    MenuManger& mm = loadMenu();
    for (const char* key : {"LEVEL1", "worldcupLEVEL0", "KIT1", "STADIUM1", "RATEManagerOnMainMenu", "LevelMapPref"})
        EXPECT_EQ(PlayerPrefs::GetInt(key, -7), 1) << key;
    // The fallback is -7 because a fallback of 0 would let a key that was never written pass for a
    // stored 0.
    EXPECT_EQ(PlayerPrefs::GetInt("DIFFICULTY", -7), 0);
    EXPECT_EQ(mm.state, MS::MAINMENU);
    EXPECT_EQ(activePanels(mm), std::vector<std::string>{"MainMenuPanel"});
    // The all-bats offer opens on top until it has been closed once.
    EXPECT_TRUE(mm.allBatsUnlockingPanel->activeSelf());
    // The whole list is compared, so an extra call, such as a rate prompt on the first run, fails
    // as surely as a missing one.
    EXPECT_EQ(services.calls, (std::vector<std::string>{"firebase:UnlockBats unlockBatState=menu_open", "hideBanner"}));
    // A fresh install plays from the world-cup list with team 4.
    EXPECT_EQ(mm.currentTeamList, &mm.WorldCup);
    // Teams are compared by address: MyTeam must point at the list's own element, and an equal
    // copy would fail.
    EXPECT_EQ(mm.MyTeam, &mm.WorldCup[4]);
    EXPECT_EQ(mm.EnemyTeam, &mm.WorldCup[0]);
    EXPECT_EQ(mm.league, MenuManger::LEAGUE::WorldCup);
}

TEST_F(MenuMangerTest, SecondLaunchAsksForTheRatePromptAndSkipsAClosedOffer) {
    // Both keys have to be stored before the load: the first marks an earlier launch, the second
    // an offer already closed.
    PlayerPrefs::SetInt("RATEManagerOnMainMenu", 1);
    PlayerPrefs::SetInt("OneTimeBatsPanel", 1);
    MenuManger& mm = loadMenu();
    EXPECT_FALSE(mm.allBatsUnlockingPanel->activeSelf());
    EXPECT_EQ(services.calls, (std::vector<std::string>{"ratePrompt", "showBanner"}));
}

TEST_F(MenuMangerTest, ReloadKeepsTheLiveStateAndDrawsNewBattingOrders) {
    MenuManger& mm = loadMenu();
    mm.mode = MenuManger::GAMEMODE::LEVELS_BAT;
    mm.challangeno = 7;
    // This is a copy, so the first order is still there to compare with after the reload has drawn
    // again.
    auto firstOrder = mm.myTeamPlayerNames;
    engine::SceneManager::LoadScene("MainMenu");
    frames(2);
    // Asserted rather than expected, because mm refers to the first manager and the later checks
    // read through it.
    ASSERT_EQ(MenuManger::instancee, &mm);
    EXPECT_EQ(mm.challangeno, 7);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("MainCanvas").size(), 1u);
    EXPECT_EQ(mm.state, MS::CHALLANGE) << "after a batting level the menu opens on the challenges";
    // Eleven fresh draws: a repeat of the whole order would mean no redraw happened.
    EXPECT_NE(mm.myTeamPlayerNames, firstOrder);
    EXPECT_EQ(mm.myTeamPlayerNames[11], firstOrder[11]) << "the twelfth name is never drawn";
}

TEST_F(MenuMangerTest, BattingOrdersComeFromTheirPoolSlots) {
    MenuManger& mm = loadMenu();
    // The draws are random, so one round could land in range by luck; twenty rounds check 220
    // names for each side.
    for (int round = 0; round < 20; ++round) {
        mm.setPlayerNames();
        for (size_t k = 0; k < 11; ++k) {
            const auto& pool = mm.Names[k];
            // Gives the first matching slot. A name missing from the pool gives the pool's size,
            // which the limits below catch as long as a pool holds more than six names.
            auto slot = [&](const std::string& n) { return std::find(pool.begin(), pool.end(), n) - pool.begin(); };
            // The opponents draw from slots 0 to 2 and the player's side from 4 to 6, so with no
            // name repeated in a pool the two sides cannot share a player at the same place.
            EXPECT_LT(slot(mm.myEnemyPlayerNames[k]), 3);
            EXPECT_GE(slot(mm.myTeamPlayerNames[k]), 4);
            EXPECT_LE(slot(mm.myTeamPlayerNames[k]), 6);
        }
    }
}

TEST_F(MenuMangerTest, LeaguesPickTheirListsAndTeams) {
    MenuManger& mm = loadMenu();
    struct Case {
        int league;
        int storedTeam;
        std::vector<Team>* list;
        int entry;
        MenuManger::LEAGUE value;
    };
    // In the last row league 9 has no list of its own: list and enum value fall back to the world
    // cup, while getLeague() still returns 9.
    const Case cases[] = {
        {1, -1, &mm.WorldCup, 0, MenuManger::LEAGUE::WorldCup}, // -1 reads as entry 0
        {1, 6, &mm.WorldCup, 6, MenuManger::LEAGUE::WorldCup},  {2, 3, &mm.Indian, 3, MenuManger::LEAGUE::Indian},
        {5, 2, &mm.Windies, 2, MenuManger::LEAGUE::Windies},    {9, 1, &mm.WorldCup, 1, MenuManger::LEAGUE::WorldCup},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.league);
        // Stored first, because setLeague() looks up MyTeam from the saved number.
        GameConstants::saveMySelectedTeam(c.storedTeam);
        mm.setLeague(c.league);
        EXPECT_EQ(GameConstants::getLeague(), c.league);
        EXPECT_EQ(mm.currentTeamList, c.list);
        EXPECT_EQ(mm.MyTeam, &(*c.list)[static_cast<size_t>(c.entry)]);
        EXPECT_EQ(mm.league, c.value);
    }
    GameConstants::saveEnemySelectedTeam(5);
    mm.setEnemyLeague(1); // 1 is the world-cup list for the opponent too
    EXPECT_EQ(mm.currentEnemyTeamList, &mm.WorldCup);
    EXPECT_EQ(mm.EnemyTeam, &mm.WorldCup[5]);
    // The stored 5 is left alone, so changing the list is enough to move EnemyTeam to entry 5 of
    // the new one.
    mm.setEnemyLeague(4);
    EXPECT_EQ(mm.EnemyTeam, &mm.Aussie[5]);
    // A stored number past the list does not crash the menu.
    GameConstants::saveMySelectedTeam(99);
    mm.setLeague(2);
    EXPECT_EQ(mm.MyTeam, &mm.Indian[0]);
}

TEST_F(MenuMangerTest, WorldCupFixturesSkipThePlayersTeamAndWrap) {
    MenuManger& mm = loadMenu();
    // Leaving out 2 gives nine opponents, 1 and 3 to 10; the other four of the thirteen fixtures
    // start again at 1, 3, 4, 5.
    EXPECT_EQ(opponents(mm), (std::vector<int>{1, 3, 4, 5, 6, 7, 8, 9, 10, 1, 3, 4, 5})) << "default team 2";
    EXPECT_EQ(mm.worldcupLevels[0].Team1number, 2);

    GameConstants::saveMyWorldCupSelectedTeam(10);
    mm.setupWorldcupLevels();
    // For team 10 the step over its own number lands on 11, so ten opponents come before the list
    // starts again at 1.
    EXPECT_EQ(opponents(mm), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 1, 2, 3}));
    // Codes sit one below numbers: team 10 has code 9, and opponent 2 has code 1.
    EXPECT_EQ(static_cast<int>(mm.worldcupLevels[0].team1), 9);
    EXPECT_EQ(static_cast<int>(mm.worldcupLevels[1].team2), 1);
    // Number 11 has no team code: the entry keeps the code it had.
    Levels::WORLDCUPTEAM before = mm.worldcupLevels[9].team2;
    mm.setupWorldcupLevels();
    EXPECT_EQ(mm.worldcupLevels[9].team2, before);
}

TEST_F(MenuMangerTest, ChallengeLevelsTakeTheirNumbersFromTheirCodes) {
    MenuManger& mm = loadMenu();
    mm.allLevels[1].team1 = Levels::WORLDCUPTEAM::Windies;
    // Under the same rule code 12 would give number 13, so reading 12 back shows that this code
    // leaves the number as it was.
    mm.allLevels[1].team2 = static_cast<Levels::WORLDCUPTEAM>(12);
    mm.allLevels[1].Team2number = 12;
    mm.setlevelValues();
    EXPECT_EQ(mm.allLevels[1].Team1number, 10);
    EXPECT_EQ(mm.allLevels[1].Team2number, 12);
}

TEST_F(MenuMangerTest, UniformsDressTheSideThatBats) {
    MenuManger& mm = loadMenu();
    const KIT& away = mm.currentTeamList->at(3).kits.at(1);
    // The last argument picks the side: 1 sets Userkit, 2 sets AIkit.
    mm.setUnfirom(3, 1, 1);
    EXPECT_EQ(mm.Userkit, away);
    EXPECT_EQ(mm.mykit->mainTexture->name(), away.kit);
    EXPECT_EQ(mm.mydress->mainTexture->name(), away.dress);
    // What is stored here is the team's index 3, not the kit's index 1.
    EXPECT_EQ(GameConstants::getMySelectedTeamUniform(), 3);

    mm.mode = MenuManger::GAMEMODE::BOWLING; // the player's side fields: its kit goes on the fielders
    mm.setUnfirom(5, 0, 2);
    EXPECT_EQ(mm.AIkit, mm.currentTeamList->at(5).kits.at(0));
    EXPECT_EQ(mm.mykit->mainTexture->name(), mm.AIkit.kit);
    EXPECT_EQ(GameConstants::getEnemySelectedTeam(), 5);
}

TEST_F(MenuMangerTest, StadiumChangesOnlyWhenUnlocked) {
    MenuManger& mm = loadMenu();
    EXPECT_FALSE(mm.changeStadium(2));
    EXPECT_EQ(GameConstants::getCurrentitem("STADIUM"), 1);
    EXPECT_EQ(mm.envirometMaterial->mainTexture, nullptr);
    // Unlocking also selects: no changeStadium() call follows, yet stadium 2 becomes current and
    // its texture is applied.
    mm.unlockStadium(2);
    EXPECT_EQ(GameConstants::getCurrentitem("STADIUM"), 2);
    EXPECT_EQ(mm.envirometMaterial->mainTexture, mm.enviromentOptions[2]);
}

TEST_F(MenuMangerTest, AllBatsOfferCanBeDeclinedForGood) {
    MenuManger& mm = loadMenu();
    // Drops the calls logged by the load, so the list below holds only what the offer's own
    // buttons cause.
    services.calls.clear();
    mm.WatchAdToUnlockAllBats();
    EXPECT_EQ(mm.REWARDSTATE, MenuManger::REWARD::UNLOCK_ALLBATS);
    mm.CloseButtonClickedOnAllBatUnlockPanel();
    EXPECT_EQ(PlayerPrefs::GetInt("OneTimeBatsPanel"), 1);
    EXPECT_FALSE(mm.allBatsUnlockingPanel->activeSelf());
    EXPECT_EQ(services.calls,
              (std::vector<std::string>{"firebase:ad_rewarded", "show:rewarded",
                                        "firebase:UnlockBats unlockBatState=reward_button_clicked", "showBanner",
                                        "firebase:UnlockBats unlockBatState=close_button_clicked"}));
}

TEST_F(MenuMangerTest, ScorecardStartsWithTheBattingSidesNames) {
    MenuManger& mm = loadMenu();
    auto* board = mm.ScoreBoardPanel->GetComponent<ScoreBoardMenu>();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->entries[0].number, 1);
    EXPECT_EQ(board->entries[10].name, mm.myTeamPlayerNames[10]);
    mm.mode = MenuManger::GAMEMODE::LEVELS_BALL;
    // A leftover score shows that a refresh clears the figures as well as swapping in the names of
    // the side that now bats.
    board->entries[3].score = 40;
    board->refreshAllEntry();
    EXPECT_EQ(board->entries[3].name, mm.myEnemyPlayerNames[3]);
    EXPECT_EQ(board->entries[3].score, 0);
}

TEST_F(MenuMangerTest, BackKeyQuitsFromTheMainMenuOnly) {
    MenuManger& mm = loadMenu();
    mm.changeState(MS::SETTING);
    engine::Input::pressBack();
    engine::Input::beginFrame();
    frames(1);
    EXPECT_FALSE(engine::Application::quitRequested);
    mm.changeState(MS::MAINMENU);
    engine::Input::pressBack();
    // This time the key press is taken up by the Input stage inside the frame, instead of by a
    // call before it.
    engine::GameLoop::addHook(engine::GameLoop::Stage::Input, [] { engine::Input::beginFrame(); });
    frames(1);
    EXPECT_TRUE(engine::Application::quitRequested);
    // The flag is shared by the whole process, so left true it would leak into tests that run
    // later.
    engine::Application::quitRequested = false;
}
