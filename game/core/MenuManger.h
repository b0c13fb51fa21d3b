#pragma once
#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"
#include "game/core/Entry.h"
#include "game/core/GameData.h"
#include "game/core/KIT.h"
#include "game/core/Levels.h"
#include "game/core/Team.h"
#include "game/core/TempTeam.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

// The one live game state: modes, teams, level tables, batting orders, kits and the menu state
// machine with one reference per panel. It sits on the menu scene's root canvas and survives
// scene loads together with every panel under it.
//
// Panels are plain objects; the component on a panel is a MenuPanel, refreshed (loaded for the
// result panels, team list refreshed for the tournament team screen) by the state machine when
// it shows the panel. A panel whose screen is not built has none.
class MenuManger : public engine::Behaviour {
public:
    enum class GAMEMODE {
        OFF = 0,
        BEAT,
        LEVELMODE,
        IPL,
        TOURNAMENT,
        LEVELS_BAT,
        LEVELS_BALL,
        BOWLING,
        NETPRACTICE,
        WORLDCUP,
        LEVLES
    };
    enum class LEAGUE { WorldCup = 0, Pakistan, Indian, Bangali, Aussie, Windies };
    enum class REWARD {
        OFF = 0,
        COIN50,
        AVATAR,
        LASTCHANCE,
        UNLOCKLEVEL,
        DOUBLEREWARD,
        FREECOINS,
        ALLLEVEL,
        KIT,
        ALLSTADIUMS,
        KITSUNLOCK,
        LOFT,
        X2SCORE,
        FREEBAT,
        FREEBATPROGRESS,
        UNLOCK_ALLBATS,
        FREESPIN // the wheel's get-a-spin video
    };
    enum class MenuState {
        MAINMENU = 0,
        TEAMSELECTION,
        EXIT,
        LOADING,
        ENEMYTEAMSELECTION,
        SETTING,
        STAST,
        PAUSED,
        KNOCKOUT,
        IPLTEAMSELECTION,
        IPLTROPHY,
        WIN,
        LOST,
        BEAT,
        SPLASH,
        UNLOCK,
        ALERT,
        OVER,
        QUICK,
        SCOREBOARD,
        CHALLANGE,
        LEVELMAPMODE,
        HUD,
        DAILYBONUS,
        ASIANSELECTION,
        VS,
        RATE,
        PRO,
        FIRST,
        BESTSELECTION,
        UNIFORM,
        TOURNAMENTTEAMSELECTION,
        KITSELECTION,
        ENRSELECTION,
        WORLDCUPCHART,
        EnoughCoins,
        PLAYERLINEUP,
        LASTCHANCE,
        CUSTOMKITSELECTION,
        WORLDCUPLEVELS
    };
    static constexpr int kMenuStateCount = 40;

    static const char* name(MenuState s);
    static const char* name(GAMEMODE m);
    static const char* name(REWARD r);
    static const char* name(LEAGUE l);

    // The live instance
    static inline MenuManger* instancee = nullptr;

    // Modes and rewards
    GAMEMODE mode = GAMEMODE::OFF;
    GAMEMODE higherMode = GAMEMODE::OFF;
    REWARD REWARDSTATE = REWARD::OFF;
    LEAGUE league = LEAGUE::WorldCup;
    LEAGUE enemyleague = LEAGUE::WorldCup;

    // Menu state machine
    MenuState state = MenuState::MAINMENU;
    MenuState prev = MenuState::MAINMENU;
    MenuState temp = MenuState::MAINMENU;
    MenuState alertbackstate = MenuState::FIRST;
    MenuState coinbackstate = MenuState::FIRST;

    // Levels
    int currentLevel = 1;
    int selectedTeam1 = 0, selectedTeam2 = 0;
    std::vector<Levels> allLevels;
    std::vector<Levels> levelMapMode;
    std::vector<Levels> worldcupLevels;

    // Teams. MyTeam and EnemyTeam point into the team lists, which screens may edit in place.
    std::vector<Team> WorldCup, Pakistan, Indian, Bangali, Aussie, Windies;
    std::vector<Team>* currentTeamList = nullptr;
    std::vector<Team>* currentEnemyTeamList = nullptr;
    Team* MyTeam = nullptr;
    Team* EnemyTeam = nullptr;
    std::vector<TempTeam> tempList;

    // Batting orders and the name pools they are drawn from
    std::array<std::string, 12> myTeamPlayerNames;
    std::array<std::string, 12> myEnemyPlayerNames;
    std::array<std::array<std::string, 8>, 11> Names;

    // Match bookkeeping shared with the match scene
    int challangeno = 0;
    int mscore = 0;
    int mfour = 0, msix = 0;
    int currentIndex = -1;
    bool haslastChance = false;

    // Kits and stadium
    KIT Userkit, AIkit;
    std::shared_ptr<engine::Material> mykit, mydress, enemydress, enemykit;
    std::vector<std::shared_ptr<engine::Texture>> allKitsTextures;
    std::vector<std::shared_ptr<engine::Texture>> kits, dress;
    std::shared_ptr<engine::Material> envirometMaterial;
    std::vector<std::shared_ptr<engine::Texture>> enviromentOptions;

    // Panels
    engine::GameObject *MainMenuPanel = nullptr, *firstPanel = nullptr, *LoadingPanel = nullptr,
                       *TeamSelectionPanel = nullptr, *EnmeySelectionPanel = nullptr, *asianSelectionPanel = nullptr,
                       *TournamentTeamSelection = nullptr, *BestSelectionPanel = nullptr, *PlayerLineUpPanel = nullptr,
                       *quickPanel = nullptr, *vsPanel = nullptr, *WorldCupPanel = nullptr,
                       *WorldCupChartPanel = nullptr, *IPLTeamSelection = nullptr, *knockout = nullptr,
                       *IPLTrophy = nullptr, *LevelMapPanel = nullptr, *challangePanel = nullptr,
                       *SettingPanel = nullptr, *StatsPanel = nullptr, *ExitPanel = nullptr, *alertPanel = nullptr,
                       *unlockPanel = nullptr, *NotEnoughCoinPanel = nullptr, *ratePanel = nullptr, *proPanel = nullptr,
                       *dailyBounusPanel = nullptr, *UniformPanel = nullptr, *kitSelectionPanel = nullptr,
                       *CustumKitSelectionPanel = nullptr, *EnrSelectionPanel = nullptr, *ItemSelectionPanel = nullptr,
                       *ItemProgressBarPanel = nullptr, *avatarSelectionPanel = nullptr, *HUDPanel = nullptr,
                       *PausePanel = nullptr, *ScoreBoardPanel = nullptr, *SplashPanel = nullptr, *WinPanel = nullptr,
                       *LostPanel = nullptr, *beatPanel = nullptr, *LastChancePanel = nullptr, *overPanel = nullptr,
                       *allBatsUnlockingPanel = nullptr;
    engine::GameObject *loftButton = nullptr, *itemSelectionButton = nullptr;
    engine::GameObject* mainMneuListner = nullptr;
    engine::GameObject* rewardedAdCounter = nullptr;

    // Authored data comes from the scene builder before the object wakes.
    void setAuthoredData(const GameData& data);

    // Lifecycle
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Game state
    void setLeague(int i);
    void setEnemyLeague(int i);
    void setPlayerNames();
    // Both sides from the world-cup list, with new batting orders.
    void useWorldCupTeams();
    // Redraws the scorecard's rows with the player's side's names.
    void refreshScorecard();
    void setlevelValues();
    void setupWorldcupLevels();
    void setUnfirom(int target, int kitnumber, int type);
    bool changeStadium(int target);
    void unlockStadium(int target);
    void WatchAdToUnlockAllBats();
    void CloseButtonClickedOnAllBatUnlockPanel();
    void WorldCupButtonPressed();

    // Menu state machine
    void changeState(int target);
    void changeState(MenuState target) { changeState(static_cast<int>(target)); }
    void changeState_2(const std::string& key);
    void btn_back();
    void ShowRateUS();
    void ShowRateUs();
    void btn_rate();
    void btn_moreGame();
    void watch_video();

    // The 42 panels every switch hides.
    std::vector<engine::GameObject*> switchedPanels() const;
    // The alert panel's text, for the screens that raise an alert.
    void setAlertText(const std::string& text) const;

private:
    void changeStateSteps(int target, MenuState old);
    void changeState2Steps(const std::string& key, MenuState old);
    void beatSteps(MenuState old, bool full);
    void hidePanels(bool keepMapAndUniform);
    static void show(engine::GameObject* panel);
    enum class PanelCall { refresh, load, refreshTeamList };
    static const char* name(PanelCall call);
    // Throws, naming the panel and the call, when the panel's screen fails.
    static void refresh(engine::GameObject* panel, PanelCall call = PanelCall::refresh);
    std::vector<Team>* listForLeague(int i);
    // The league whose team list a stored league number plays (leagues.json).
    LEAGUE leagueFor(int i) const;
    std::vector<Team>* listOf(LEAGUE l);
    std::map<int, LEAGUE> leagueOfNumber;
    LEAGUE otherLeague = LEAGUE::WorldCup;
};
