/*
 * Holds the menu's shared match choices: it copies the authored tables, turns stored league and
 * team numbers into pointers to teams, and dresses the kit and stadium materials. Tables arrive
 * through setAuthoredData, Awake settles which instance is live and resolves both sides, and Start
 * then fills in the level tables and puts up the first panels. Later calls change a choice, save
 * it through GameConstants and update the members with it. MyTeam, EnemyTeam and the two current
 * lists point into this object's own vectors, so replacing or resizing those vectors means setting
 * the pointers again.
 */
#include "game/core/MenuManger.h"

#include "engine/core/Application.h"
#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/services/Services.h"
#include "game/ads/AdController.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/core/GameConstants.h"
#include "game/presentation/ScoreBoardMenu.h"

using engine::GameObject;

namespace {
// The logger is fetched at the first call instead of during static initialisation, so it does not
// depend on the order in which other globals are built.
auto& log() {
    static auto logger = engine::Log::get("menu");
    return logger;
}

// A stored team number outside the authored list would crash the game: play on with the first
// team and say so in the log.
Team* entryOf(std::vector<Team>& list, int index, const char* what) {
    // An empty list has no team 0 to fall back on, so callers must allow for null. With 13 teams,
    // index 12 is kept, while 13 and -1 both end at team 0.
    if (list.empty()) return nullptr;
    if (index < 0 || index >= static_cast<int>(list.size())) {
        log()->error("{} {} is not in a team list of {} teams; using team 0", what, index, list.size());
        index = 0;
    }
    return &list[static_cast<size_t>(index)];
}

void applyTexture(engine::Material* material, const std::shared_ptr<engine::Texture>& tex) {
    if (!material) return;
    // Only a plain picture can dress a figure; anything else leaves the material bare.
    material->mainTexture = tex && tex->dimension() == engine::Texture::Dimension::Tex2D ? tex : nullptr;
}

void trackAllBatsOffer(const std::string& value) {
    AnalyticsManager::Instance()->UnlockAllBats_Event_FirebaseAnalytics(value);
}
} // namespace

// The enum value is the index, so the table must keep the enum's order: PAUSED is 7 and reads
// names[7]. A new state needs an entry here and a higher kMenuStateCount, or it comes out as "?".
const char* MenuManger::name(MenuState s) {
    static const char* names[] = {"MAINMENU",
                                  "TEAMSELECTION",
                                  "EXIT",
                                  "LOADING",
                                  "ENEMYTEAMSELECTION",
                                  "SETTING",
                                  "STAST",
                                  "PAUSED",
                                  "KNOCKOUT",
                                  "IPLTEAMSELECTION",
                                  "IPLTROPHY",
                                  "WIN",
                                  "LOST",
                                  "BEAT",
                                  "SPLASH",
                                  "UNLOCK",
                                  "ALERT",
                                  "OVER",
                                  "QUICK",
                                  "SCOREBOARD",
                                  "CHALLANGE",
                                  "LEVELMAPMODE",
                                  "HUD",
                                  "DAILYBONUS",
                                  "ASIANSELECTION",
                                  "VS",
                                  "RATE",
                                  "PRO",
                                  "FIRST",
                                  "BESTSELECTION",
                                  "UNIFORM",
                                  "TOURNAMENTTEAMSELECTION",
                                  "KITSELECTION",
                                  "ENRSELECTION",
                                  "WORLDCUPCHART",
                                  "EnoughCoins",
                                  "PLAYERLINEUP",
                                  "LASTCHANCE",
                                  "CUSTOMKITSELECTION",
                                  "WORLDCUPLEVELS"};
    int i = static_cast<int>(s);
    return i >= 0 && i < kMenuStateCount ? names[i] : "?";
}

const char* MenuManger::name(GAMEMODE m) {
    static const char* names[] = {"OFF",         "BEAT",    "LEVELMODE",   "IPL",      "TOURNAMENT", "LEVELS_BAT",
                                  "LEVELS_BALL", "BOWLING", "NETPRACTICE", "WORLDCUP", "LEVLES"};
    int i = static_cast<int>(m);
    // The bound is a literal that has to grow with the table and the enum: 11 covers OFF (0) to
    // LEVLES (10).
    return i >= 0 && i < 11 ? names[i] : "?";
}

const char* MenuManger::name(REWARD r) {
    static const char* names[] = {"OFF",         "COIN50",       "AVATAR",          "LASTCHANCE",
                                  "UNLOCKLEVEL", "DOUBLEREWARD", "FREECOINS",       "ALLLEVEL",
                                  "KIT",         "ALLSTADIUMS",  "KITSUNLOCK",      "LOFT",
                                  "X2SCORE",     "FREEBAT",      "FREEBATPROGRESS", "UNLOCK_ALLBATS",
                                  "FREESPIN"};
    int i = static_cast<int>(r);
    return i >= 0 && i < 17 ? names[i] : "?";
}

// These strings are more than log text: setAuthoredData matches the list names of the game data
// against them, so they must stay equal to GameData::leagueListNames.
const char* MenuManger::name(LEAGUE l) {
    static const char* names[] = {"WorldCup", "Pakistan", "Indian", "Bangali", "Aussie", "Windies"};
    int i = static_cast<int>(l);
    return i >= 0 && i < 6 ? names[i] : "?";
}

// Has to run before Awake resolves the teams: assigning the vectors later could leave MyTeam and
// EnemyTeam pointing at freed entries. The tables are copies, so edits made in place during play
// do not reach the GameData passed in.
void MenuManger::setAuthoredData(const GameData& data) {
    WorldCup = data.WorldCup;
    Pakistan = data.Pakistan;
    Indian = data.Indian;
    Bangali = data.Bangali;
    Aussie = data.Aussie;
    Windies = data.Windies;
    tempList = data.tempList;
    // Finds the enum value by comparing the text with each name(LEAGUE), e.g. "Indian" matches at
    // l = 2. The loop's end is tied to Windies, so a league added after it would not be found.
    const auto leagueNamed = [](const std::string& list) {
        for (int l = 0; l <= static_cast<int>(LEAGUE::Windies); ++l)
            if (list == name(static_cast<LEAGUE>(l))) return static_cast<LEAGUE>(l);
        ENGINE_ASSERT(false, "game data names only team lists a league can play");
        return LEAGUE::WorldCup;
    };
    // Cleared first so that numbers from an earlier call do not survive beside the new ones.
    leagueOfNumber.clear();
    for (const auto& [number, list] : data.leagueLists) leagueOfNumber[number] = leagueNamed(list);
    otherLeague = leagueNamed(data.otherLeagueList);
    allLevels = data.allLevels;
    levelMapMode = data.levelMapMode;
    worldcupLevels = data.worldcupLevels;
    Names = data.Names;
    myTeamPlayerNames = data.myTeamPlayerNames;
    myEnemyPlayerNames = data.myEnemyPlayerNames;
}

// The first instance to wake becomes the live one. A later copy marks itself for destruction but
// still runs to the end of this method, which is why the calls at the bottom go through instancee
// and not through this.
void MenuManger::Awake() {
    if (!instancee) {
        instancee = this;
    } else if (instancee != this) {
        GameObject::Destroy(&gameObject());
    }
    GameObject::DontDestroyOnLoad(&gameObject());

    GameConstants::unlockLevel(1);
    GameConstants::unlockworldcupLevel(0);
    GameConstants::unlockItem("KIT", 1);
    GameConstants::unlockItem("STADIUM", 1);

    // These act on the live instance, so every load of the menu draws new batting orders for it.
    instancee->setLeague(GameConstants::getLeague());
    instancee->setEnemyLeague(GameConstants::getEnemyLeague());
    instancee->setPlayerNames();
}

void MenuManger::OnDestroy() {
    // A copy being destroyed must not clear the pointer to the live instance.
    if (instancee == this) instancee = nullptr;
}

// The level tables are completed before any panel is shown. The all-bats offer and the banner
// exclude each other: while the stored flag is 0 the offer is shown and the banner hidden,
// otherwise the banner shows and the method ends early.
void MenuManger::Start() {
    if (instancee != this) return; // a copy on its way out
    setlevelValues();
    setupWorldcupLevels();
    refreshScorecard();
    show(LoadingPanel);

    if (GameConstants::GetRatedMainMenuPref() == 1)
        ShowRateUs();
    else
        GameConstants::SetRatedMainMenuPref();

    if (GameConstants::GetOneTimeAllBatsPanel() != 0) {
        engine::Services::ads().showBanner();
        return;
    }
    show(allBatsUnlockingPanel);
    trackAllBatsOffer("menu_open");
    engine::Services::ads().hideBanner();
}

void MenuManger::Update() {
    if (engine::Input::backKeyDown() && state == MenuState::MAINMENU) engine::Application::Quit();
}

// Numbers without an entry in the league table all share otherLeague, so any stored number yields
// a league.
MenuManger::LEAGUE MenuManger::leagueFor(int i) const {
    const auto it = leagueOfNumber.find(i);
    return it != leagueOfNumber.end() ? it->second : otherLeague;
}

std::vector<Team>* MenuManger::listOf(LEAGUE l) {
    switch (l) {
    case LEAGUE::Pakistan: return &Pakistan;
    case LEAGUE::Indian: return &Indian;
    case LEAGUE::Bangali: return &Bangali;
    case LEAGUE::Aussie: return &Aussie;
    case LEAGUE::Windies: return &Windies;
    case LEAGUE::WorldCup: break;
    }
    // WorldCup leaves the switch and ends here, as would a value outside the enum. The result is
    // therefore never null, and setLeague and setEnemyLeague dereference it without a check.
    return &WorldCup;
}

std::vector<Team>* MenuManger::listForLeague(int i) { return listOf(leagueFor(i)); }

// Saves the number, then moves list, league and MyTeam together so that they agree. MyTeam is
// looked up from the stored selection, so a selection saved on its own reaches it only through
// another call of this method.
void MenuManger::setLeague(int i) {
    GameConstants::saveLeague(i);
    currentTeamList = listForLeague(i);
    // Only the list, not the stored value, tells the leagues apart: 1 plays the world-cup list.
    league = leagueFor(i);
    int selected = GameConstants::getMySelectedTeam();
    // For league 1 a negative stored selection quietly becomes team 0; in the other leagues
    // entryOf does the same but logs an error.
    if (i == 1) selected = std::max(selected, 0);
    MyTeam = entryOf(*currentTeamList, selected, "mySelectedTeam");
}

void MenuManger::setEnemyLeague(int i) {
    GameConstants::saveEnemyLeague(i);
    currentEnemyTeamList = listForLeague(i);
    enemyleague = leagueFor(i);
    EnemyTeam = entryOf(*currentEnemyTeamList, GameConstants::getEnemySelectedTeam(), "enemySelectedTeam");
}

// Draws one name per batting position for each side from the same pool. The enemy's indices stay
// within 0 to 3 and the player's within 4 to 7, so both sides never take the same pool slot. Only
// the first 11 of the 12 entries are redrawn; the last keeps its authored name.
void MenuManger::setPlayerNames() {
    for (size_t k = 0; k < 11; ++k) {
        myEnemyPlayerNames[k] = Names[k][static_cast<size_t>(engine::Random::Range(0, 3))];
        myTeamPlayerNames[k] = Names[k][static_cast<size_t>(engine::Random::Range(4, 7))];
    }
}

void MenuManger::useWorldCupTeams() {
    setLeague(1);
    setEnemyLeague(1);
    setPlayerNames();
}

void MenuManger::refreshScorecard() {
    if (ScoreBoardPanel)
        if (auto* board = ScoreBoardPanel->GetComponent<ScoreBoardMenu>()) board->refreshAllEntry();
}

// Team numbers are the nation codes plus one, since the codes start at 0: India is code 4 and gets
// number 5. A code outside 0..9 leaves the authored number in place.
void MenuManger::setlevelValues() {
    for (Levels& l : allLevels) {
        int t1 = static_cast<int>(l.team1), t2 = static_cast<int>(l.team2);
        if (t1 >= 0 && t1 <= 9) l.Team1number = t1 + 1;
        if (t2 >= 0 && t2 <= 9) l.Team2number = t2 + 1;
    }
}

// Gives every World Cup match the player's team (2 if none is stored) and deals out opponents in
// rising order, skipping the player's own number and starting again at 1 after 10. With team 5 the
// entries from 0 on get 1, 2, 3, 4, 6, 7, 8, 9, 10, 1, 2, 3, 4.
void MenuManger::setupWorldcupLevels() {
    int a = GameConstants::getMyWorldCupSelectedTeam();
    for (Levels& l : worldcupLevels) l.Team1number = a >= 0 ? a : 2;
    int j = 1;
    for (Levels& l : worldcupLevels) {
        int t = j < 11 ? j : 1;
        if (t == l.Team1number) t = t + 1;
        l.Team2number = t;
        // Continuing from the number actually used keeps the skip from handing out the same
        // opponent twice in a row: at j = 5 team 5 is skipped, 6 is used and j becomes 7.
        j = t + 1;
    }
    for (Levels& l : worldcupLevels) {
        // The reverse of setlevelValues: number 5 gives code 4. Numbers outside 1..10 have no
        // nation code, so the authored one stays.
        if (l.Team2number >= 1 && l.Team2number <= 10) l.team2 = static_cast<Levels::WORLDCUPTEAM>(l.Team2number - 1);
        if (l.Team1number >= 1 && l.Team1number <= 10) l.team1 = static_cast<Levels::WORLDCUPTEAM>(l.Team1number - 1);
    }
}

// Type 1 dresses the player's side, any other type the opponent's. The mode must be set
// beforehand, because it decides which pair of materials each side wears.
void MenuManger::setUnfirom(int target, int kitnumber, int type) {
    if (!currentTeamList) return;
    Team* team = entryOf(*currentTeamList, target, "uniform team");
    if (!team || kitnumber < 0 || kitnumber >= static_cast<int>(team->kits.size())) {
        log()->error("setUnfirom: team {} has no kit {}", target, kitnumber);
        return;
    }
    const KIT& k = team->kits[static_cast<size_t>(kitnumber)];
    // In the two bowling modes the pairs swap: the player's kit goes on enemykit and enemydress,
    // and the opponent's on mykit and mydress.
    const bool playerBowls = mode == GAMEMODE::LEVELS_BALL || mode == GAMEMODE::BOWLING;
    engine::Material* shirt;
    engine::Material* body;
    if (type == 1) {
        Userkit = k;
        shirt = (playerBowls ? enemykit : mykit).get();
        body = (playerBowls ? enemydress : mydress).get();
    } else {
        AIkit = k;
        shirt = (playerBowls ? mykit : enemykit).get();
        body = (playerBowls ? mydress : enemydress).get();
    }
    applyTexture(body, engine::Texture::named(k.dress));
    applyTexture(shirt, engine::Texture::named(k.kit));
    if (type == 1)
        GameConstants::saveMySelectedTeamUniform(target);
    else
        GameConstants::saveEnemySelectedTeam(target);
}

// The result tells whether the stadium is unlocked. A locked one changes nothing, while an
// unlocked one is saved and returns true even when it has no picture in enviromentOptions.
bool MenuManger::changeStadium(int target) {
    if (!GameConstants::isItemUnlock("STADIUM", target)) return false;
    GameConstants::saveCurrentItem("STADIUM", target);
    if (target >= 0 && target < static_cast<int>(enviromentOptions.size()))
        applyTexture(envirometMaterial.get(), enviromentOptions[static_cast<size_t>(target)]);
    else
        log()->error("changeStadium: no stadium picture {}", target);
    return true;
}

void MenuManger::unlockStadium(int target) {
    // Unlocking has to come first, as changeStadium refuses a locked stadium.
    GameConstants::unlockItem("STADIUM", target);
    changeStadium(target);
}

void MenuManger::WatchAdToUnlockAllBats() {
    // Both states are set before ChangeState, which takes no argument and so cannot be told here
    // what the video is for.
    REWARDSTATE = REWARD::UNLOCK_ALLBATS;
    AdConstants::currentState = AdConstants::States::OnRewarded;
    if (AdController* ads = AdController::instance) ads->ChangeState();
    trackAllBatsOffer("reward_button_clicked");
}

void MenuManger::CloseButtonClickedOnAllBatUnlockPanel() {
    // The flag makes the next Start skip the offer and go straight to the banner.
    GameConstants::SetOneTimeAllBatsPanel(1);
    if (allBatsUnlockingPanel) allBatsUnlockingPanel->SetActive(false);
    engine::Services::ads().showBanner();
    trackAllBatsOffer("close_button_clicked");
}

void MenuManger::WorldCupButtonPressed() { show(challangePanel); }
