/*
 * Checks how the menu's panel switch moves between screens: which panel ends up shown, what state
 * and prev record, and which side fields, clock changes and service calls follow. Most tests set
 * state and prev through startFrom, call changeState or changeState_2, then compare the whole
 * activePanels list with the one expected. A table drives the numbered switch and a shorter one
 * the keyed switch, whose results differ for some screens. The rate counter, the last-chance flag
 * and the clock are global, so tests that depend on them write them before switching.
 */
#include "../../engine/core/LogCapture.h"
#include "../support/MenuSceneFixture.h"
#include "game/core/MenuPanel.h"

using engine::GameObject;
using MS = MenuManger::MenuState;

namespace {
// The expected outcome of one changeState call. The recorded state need not equal the target:
// LEVELMAPMODE ends in CHALLANGE, while KNOCKOUT keeps QUICK and SETTING from the starting point,
// which means the switch wrote neither field.
struct Row {
    MS target;
    const char* panel; // the one panel shown
    MS state;
    MS prev;
};

// Starting from state QUICK with back target SETTING, so "old" and "unchanged" are visible.
const Row kTable[] = {
    {MS::MAINMENU, "MainMenuPanel", MS::MAINMENU, MS::EXIT},
    {MS::TEAMSELECTION, "TeamSelectionPanel", MS::TEAMSELECTION, MS::MAINMENU},
    {MS::EXIT, "ExitPanel", MS::EXIT, MS::HUD},
    {MS::LOADING, "LoadingPanel", MS::LOADING, MS::QUICK},
    {MS::ENEMYTEAMSELECTION, "EnmeySelectionPanel", MS::ENEMYTEAMSELECTION, MS::MAINMENU},
    {MS::SETTING, "SettingPanel", MS::SETTING, MS::MAINMENU},
    {MS::STAST, "StatsPanel", MS::STAST, MS::MAINMENU},
    {MS::PAUSED, "PausePanel", MS::PAUSED, MS::HUD},
    {MS::KNOCKOUT, "knockout", MS::QUICK, MS::SETTING},
    {MS::IPLTEAMSELECTION, "IPLTeamSelection", MS::QUICK, MS::SETTING},
    {MS::IPLTROPHY, "IPLTrophy", MS::QUICK, MS::SETTING},
    {MS::WIN, "WinPanel", MS::WIN, MS::HUD},
    {MS::LOST, "LostPanel", MS::LOST, MS::HUD},
    {MS::BEAT, "LastChancePanel", MS::BEAT, MS::QUICK},
    {MS::SPLASH, "SplashPanel", MS::SPLASH, MS::HUD},
    {MS::UNLOCK, "unlockPanel", MS::UNLOCK, MS::CHALLANGE},
    {MS::ALERT, "alertPanel", MS::QUICK, MS::SETTING},
    {MS::QUICK, "quickPanel", MS::QUICK, MS::MAINMENU},
    {MS::SCOREBOARD, "ScoreBoardPanel", MS::SCOREBOARD, MS::HUD},
    {MS::CHALLANGE, "challangePanel", MS::CHALLANGE, MS::MAINMENU},
    {MS::LEVELMAPMODE, "LevelMapPanel", MS::CHALLANGE, MS::MAINMENU},
    {MS::HUD, "HUDPanel", MS::HUD, MS::MAINMENU},
    {MS::DAILYBONUS, "dailyBounusPanel", MS::DAILYBONUS, MS::MAINMENU},
    {MS::ASIANSELECTION, "asianSelectionPanel", MS::ASIANSELECTION, MS::MAINMENU},
    {MS::VS, "vsPanel", MS::VS, MS::MAINMENU},
    {MS::RATE, "ratePanel", MS::RATE, MS::EXIT},
    {MS::PRO, "LastChancePanel", MS::PRO, MS::BEAT}, // the promotion passes on to the beat result
    {MS::FIRST, "firstPanel", MS::FIRST, MS::FIRST},
    {MS::BESTSELECTION, "BestSelectionPanel", MS::BESTSELECTION, MS::MAINMENU},
    {MS::UNIFORM, "UniformPanel", MS::UNIFORM, MS::QUICK},
    {MS::TOURNAMENTTEAMSELECTION, "TournamentTeamSelection", MS::TOURNAMENTTEAMSELECTION, MS::CHALLANGE},
    {MS::KITSELECTION, "kitSelectionPanel", MS::KITSELECTION, MS::QUICK},
    {MS::ENRSELECTION, "EnrSelectionPanel", MS::ENRSELECTION, MS::QUICK},
    {MS::WORLDCUPCHART, "WorldCupChartPanel", MS::WORLDCUPCHART, MS::QUICK},
    {MS::EnoughCoins, "NotEnoughCoinPanel", MS::EnoughCoins, MS::QUICK},
    {MS::PLAYERLINEUP, "PlayerLineUpPanel", MS::PLAYERLINEUP, MS::QUICK},
    {MS::LASTCHANCE, "LastChancePanel", MS::LASTCHANCE, MS::QUICK},
    {MS::CUSTOMKITSELECTION, "CustumKitSelectionPanel", MS::CUSTOMKITSELECTION, MS::QUICK},
    {MS::WORLDCUPLEVELS, "WorldCupPanel", MS::WORLDCUPLEVELS, MS::QUICK},
};

// A panel's screen component: counts refreshes and may fail.
class FakeScreen : public engine::Behaviour, public MenuPanel {
public:
    int refreshes = 0;
    bool fail = false;
    // Runs when the switch shows the panel. The exception is caught inside changeState and logged,
    // but passes out of changeState_2 to the caller.
    void refresh() override {
        ++refreshes;
        if (fail) throw std::runtime_error("refresh failed");
    }
};

class MenuStateMachineTest : public MenuSceneTest {
protected:
    MenuManger* mm = nullptr;
    void SetUp() override {
        MenuSceneTest::SetUp();
        mm = &loadMenu();
    }
    // Writes the fields directly instead of switching, so the panels stay as the last switch left
    // them. The clock goes back to 1 because an earlier switch may have stopped it.
    void startFrom(MS state, MS prev) {
        mm->state = state;
        mm->prev = prev;
        engine::Time::timeScale = 1;
    }
};
} // namespace

TEST_F(MenuStateMachineTest, EveryStateShowsItsPanelAndRecordsItsBackTarget) {
    for (const Row& row : kTable) {
        SCOPED_TRACE(MenuManger::name(row.target));
        // Must be cleared for each row: a BEAT switch sets this flag, and the later PRO row would
        // then show beatPanel instead of LastChancePanel.
        GameConstants::isAvailedChance = false;
        startFrom(MS::QUICK, MS::SETTING);
        mm->changeState(row.target);
        // Comparing the full list also catches a panel left on by the previous row.
        EXPECT_EQ(activePanels(*mm), std::vector<std::string>{row.panel});
        EXPECT_EQ(mm->state, row.state) << MenuManger::name(mm->state);
        EXPECT_EQ(mm->prev, row.prev) << MenuManger::name(mm->prev);
    }
}

// The career, kit and team screens are most of the menu: a visit makes only those it opens.
TEST_F(MenuStateMachineTest, ScreensAreMadeWhenTheyAreFirstShown) {
    // Checked before any switch, so content built by loading the menu itself would fail here.
    for (engine::GameObject* p : {mm->LevelMapPanel, mm->challangePanel, mm->UniformPanel, mm->kitSelectionPanel,
                                  mm->PlayerLineUpPanel, mm->WorldCupPanel})
        EXPECT_TRUE(p->hasDeferredContent()) << p->name;
    startFrom(MS::MAINMENU, MS::MAINMENU);
    mm->changeState(MS::UNIFORM);
    EXPECT_FALSE(mm->UniformPanel->hasDeferredContent());
    EXPECT_FALSE(mm->kitSelectionPanel->hasDeferredContent()) << "wired with the uniforms, so made with them";
    // The flag alone could be cleared without building anything; finding a child shows that the
    // content exists.
    EXPECT_NE(mm->UniformPanel->transform().Find("Uniforms"), nullptr);
    EXPECT_TRUE(mm->LevelMapPanel->hasDeferredContent());
    EXPECT_TRUE(mm->challangePanel->hasDeferredContent());
}

TEST_F(MenuStateMachineTest, OverlaysAndSideFields) {
    startFrom(MS::QUICK, MS::SETTING);
    mm->changeState(MS::OVER);
    // The over panel is not counted by activePanels, so an empty list here means the ordinary
    // panels are hidden while the overlay is up.
    EXPECT_TRUE(activePanels(*mm).empty());
    EXPECT_TRUE(mm->overPanel->activeSelf());

    // ALERT leaves state alone and keeps the screen to return to in temp instead of prev.
    mm->changeState(MS::ALERT);
    EXPECT_EQ(mm->temp, MS::QUICK);

    // Starting from VS rather than QUICK tells these two fields apart from what the alert above
    // stored.
    startFrom(MS::VS, MS::SETTING);
    mm->changeState(MS::EnoughCoins);
    EXPECT_EQ(mm->alertbackstate, MS::VS);
    EXPECT_EQ(mm->coinbackstate, MS::VS);

    // On the second switch state is already UNIFORM. Copying it into prev again would make the
    // back button lead to the screen it is on.
    startFrom(MS::QUICK, MS::SETTING);
    mm->changeState(MS::UNIFORM);
    mm->changeState(MS::UNIFORM); // twice keeps the first back target
    EXPECT_EQ(mm->prev, MS::QUICK);

    // The win panel freezes the clock, then its load starts it again for the panel's own timers.
    engine::Time::timeScale = 0.5f;
    mm->changeState(MS::WIN);
    // The 0.5 set beforehand separates the outcomes: an untouched clock would still read 0.5, and
    // one that was only frozen would read 0.
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

TEST_F(MenuStateMachineTest, OutOfRangeHidesEverythingAndChangesNothing) {
    startFrom(MS::QUICK, MS::SETTING);
    // Puts a panel up and sets prev to MAINMENU, so there is something to hide and a known pair of
    // fields to keep.
    mm->changeState(MS::QUICK);
    mm->changeState(40);
    mm->changeState(-1);
    EXPECT_TRUE(activePanels(*mm).empty());
    EXPECT_EQ(mm->state, MS::QUICK);
    EXPECT_EQ(mm->prev, MS::MAINMENU);
}

TEST_F(MenuStateMachineTest, FailingRefreshEndsTheSwitchWhereItFailed) {
    auto* teams = mm->TeamSelectionPanel->AddComponent<FakeScreen>();
    auto* quick = mm->quickPanel->AddComponent<FakeScreen>();
    teams->fail = quick->fail = true;
    LogCapture log("menu");

    startFrom(MS::VS, MS::SETTING);
    mm->changeState(MS::TEAMSELECTION); // writes both fields after its step: neither changes
    EXPECT_EQ(mm->state, MS::VS);
    EXPECT_EQ(mm->prev, MS::SETTING);
    // The panel is activated before its refresh runs, so it stays up even though the refresh
    // threw.
    EXPECT_TRUE(mm->TeamSelectionPanel->activeSelf());

    mm->changeState(MS::QUICK); // writes prev before its step
    EXPECT_EQ(mm->state, MS::VS);
    // MAINMENU is the normal back target of QUICK, already written when the refresh threw; state
    // would have come after it and so still reads VS.
    EXPECT_EQ(mm->prev, MS::MAINMENU);

    // Each failure is an error naming the panel, the call and the cause.
    const auto errors = log.at("error");
    // Asserted rather than expected, because the loop below reads both entries by index.
    ASSERT_EQ(errors.size(), 2u);
    for (auto [line, panel] : {std::pair{errors[0], "TeamSelectionPanel"}, std::pair{errors[1], "quickPanel"}}) {
        EXPECT_NE(line.find(std::string("'") + panel + "'"), std::string::npos) << line;
        EXPECT_NE(line.find("refresh failed"), std::string::npos) << line;
        EXPECT_NE(line.find("in refresh"), std::string::npos) << line;
    }

    EXPECT_THROW(mm->changeState_2("quick"), std::runtime_error); // the keyed switch lets it through
}

TEST_F(MenuStateMachineTest, ProPassesThroughToTheBeatResult) {
    // With the chance already taken, the pass from PRO to the beat result ends on beatPanel; the
    // table covers the same switch with the flag false.
    GameConstants::isAvailedChance = true;
    startFrom(MS::HUD, MS::SETTING);
    mm->changeState(MS::PRO);
    EXPECT_EQ(activePanels(*mm), std::vector<std::string>{"beatPanel"});
    EXPECT_EQ(mm->state, MS::PRO);
    EXPECT_EQ(mm->prev, MS::BEAT);
}

TEST_F(MenuStateMachineTest, BeatOffersTheLastChanceFirstAndOpensTheLeaderboardOnce) {
    // The beat panel's own score posts, analytics and medium rectangle are its panel's business,
    // not the switch's.
    auto switchCalls = [this] {
        // Keeps the recorded order and drops the panel's calls. Searching backwards from position
        // 0 makes rfind a prefix test, so "custom:" in the middle of a call would not drop it.
        std::vector<std::string> out;
        for (const std::string& c : services.calls)
            if (c.rfind("custom:", 0) != 0 && c.rfind("post:", 0) != 0 && c != "showNativeBanner") out.push_back(c);
        return out;
    };
    services.online = true;
    services.calls.clear();
    startFrom(MS::HUD, MS::SETTING);
    mm->changeState(MS::BEAT);
    EXPECT_EQ(activePanels(*mm), std::vector<std::string>{"LastChancePanel"});
    EXPECT_TRUE(GameConstants::isAvailedChance);
    EXPECT_EQ(GameConstants::getRate(), 2); // 1 from the leaderboard flag, +1 for the BEAT
    EXPECT_EQ(switchCalls(), std::vector<std::string>{"leaderboard:board_best_score"});

    services.calls.clear();
    mm->changeState(MS::BEAT);
    EXPECT_EQ(activePanels(*mm), std::vector<std::string>{"beatPanel"});
    // prev takes the state that was left: QUICK in the table, and BEAT here because the switch
    // above already entered it.
    EXPECT_EQ(mm->prev, MS::BEAT);
    EXPECT_EQ(GameConstants::getRate(), 3);
    EXPECT_TRUE(switchCalls().empty()) << "no second leaderboard; first rate-prompt call is odd";

    GameConstants::saveRate(-1); // rated: the counter and the leaderboard stay off
    GameConstants::isAvailedChance = true; // the beat panel's load offered the chance again
    mm->changeState(MS::BEAT);
    EXPECT_EQ(GameConstants::getRate(), -1);
    // The second BEAT made the first prompt call, which stays silent. This one makes the second
    // call, so the prompt comes up and the banner is hidden, with no leaderboard entry.
    EXPECT_EQ(switchCalls(), (std::vector<std::string>{"ratePrompt", "hideNativeBanner"}));
}

TEST_F(MenuStateMachineTest, KeyedBeatAlwaysShowsTheBeatPanelAndSkipsTheCounters) {
    services.online = true;
    startFrom(MS::HUD, MS::SETTING);
    mm->changeState_2("beat");
    EXPECT_EQ(activePanels(*mm), std::vector<std::string>{"beatPanel"});
    EXPECT_EQ(mm->state, MS::BEAT);
    EXPECT_EQ(mm->prev, MS::HUD);
    EXPECT_FALSE(GameConstants::isAvailedChance);
    // Asks for the key rather than its value, so even writing a zero counter would fail.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("RATE"));
}

TEST_F(MenuStateMachineTest, RatePromptComesOnEverySecondCall) {
    services.calls.clear();
    mm->ShowRateUS();
    EXPECT_TRUE(services.calls.empty());
    mm->ShowRateUS();
    EXPECT_EQ(services.calls, (std::vector<std::string>{"ratePrompt", "hideNativeBanner"}));
    mm->ShowRateUS();
    // The list is not cleared after the second call, so a prompt on the third would make it four
    // entries long.
    EXPECT_EQ(services.calls.size(), 2u);
}

TEST_F(MenuStateMachineTest, KeyedSwitches) {
    // Like Row, but for string keys, and the outcomes are not the same: "stats" leaves state and
    // prev untouched where STAST writes both, and "alert" records ALERT as the state where the
    // numbered switch keeps the old one.
    struct KeyRow {
        const char* key;
        const char* panel;
        MS state;
        MS prev;
    };
    const KeyRow rows[] = {
        {"main", "MainMenuPanel", MS::MAINMENU, MS::EXIT}, {"daily", "MainMenuPanel", MS::MAINMENU, MS::EXIT},
        {"stats", "StatsPanel", MS::QUICK, MS::SETTING},   {"win", "WinPanel", MS::WIN, MS::HUD},
        {"alert", "alertPanel", MS::ALERT, MS::QUICK},     {"ch", "challangePanel", MS::CHALLANGE, MS::MAINMENU},
        {"Hud", "HUDPanel", MS::HUD, MS::MAINMENU},        {"vs", "vsPanel", MS::VS, MS::MAINMENU},
    };
    LogCapture log("menu");
    for (const KeyRow& row : rows) {
        SCOPED_TRACE(row.key);
        startFrom(MS::QUICK, MS::SETTING);
        // With state at QUICK and temp at SETTING, a keyed alert that stored its origin in temp
        // would show up as QUICK.
        mm->temp = MS::SETTING;
        mm->changeState_2(row.key);
        EXPECT_EQ(activePanels(*mm), std::vector<std::string>{row.panel});
        EXPECT_EQ(mm->state, row.state);
        EXPECT_EQ(mm->prev, row.prev);
        EXPECT_EQ(mm->temp, MS::SETTING);
        EXPECT_EQ(engine::Time::timeScale, 1.0f) << "keyed results do not freeze time";
    }
    // The log gathers over the whole test, so it has to be empty here for the single error counted
    // below to belong to the unknown key.
    EXPECT_TRUE(log.at("error").empty());
    // Unknown keys (they are case-sensitive) hide the panels, except the level map and the
    // uniforms, which stay as they were, and the log names the key.
    mm->changeState(MS::LEVELMAPMODE);
    mm->changeState_2("Main");
    EXPECT_EQ(activePanels(*mm), std::vector<std::string>{"LevelMapPanel"});
    const auto errors = log.at("error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("'Main'"), std::string::npos) << errors[0];
}

TEST_F(MenuStateMachineTest, BackFromChallengesLeavesTheModes) {
    mm->mode = MenuManger::GAMEMODE::LEVELS_BAT;
    mm->higherMode = MenuManger::GAMEMODE::LEVELMODE;
    // Records CHALLANGE with MAINMENU as back target, which is where the first back press then
    // leads. The clock is stopped afterwards to show that going back restarts it.
    mm->changeState(MS::LEVELMAPMODE);
    engine::Time::timeScale = 0;
    mm->btn_back();
    EXPECT_EQ(mm->mode, MenuManger::GAMEMODE::OFF);
    EXPECT_EQ(mm->higherMode, MenuManger::GAMEMODE::OFF);
    EXPECT_EQ(mm->state, MS::MAINMENU);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);

    mm->btn_back(); // from the main menu: the exit panel
    EXPECT_EQ(mm->state, MS::EXIT);

    // Both fields hold ALERT, so following prev would stay on the alert; the back press has to
    // pick CHALLANGE by itself.
    startFrom(MS::ALERT, MS::ALERT);
    mm->btn_back();
    EXPECT_EQ(mm->state, MS::CHALLANGE);
}

TEST_F(MenuStateMachineTest, RateAndMoreGamesReachTheirServices) {
    services.calls.clear();
    mm->btn_rate();
    mm->btn_moreGame();
    // The counter reads 1, not the -1 that stands for a rated game, so this button opens the store
    // without marking the game rated.
    EXPECT_EQ(GameConstants::getRate(), 1);
    EXPECT_EQ(services.calls,
              (std::vector<std::string>{"store:com.fingerstrike.cricket", "custom:More Games More Game=1"}));
}
