// The menu state machine of MenuManger: one panel per state, each switch recording the state and
// the back target.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TimeScale.h"
#include "engine/services/ServiceConfig.h"
#include "engine/services/Services.h"
#include "engine/ui/RowLayout.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/career/league/LeagueSides.h"
#include "game/core/GameConstants.h"
#include "game/core/MenuManger.h"
#include "game/core/MenuPanel.h"
#include "game/menu/AlertPanel.h"
#include "game/social/LeaderboardGUI.h"

#include <stdexcept>

using engine::GameObject;
using MS = MenuManger::MenuState;

// The panels a switch hides before it shows its own. Members that were not assigned come back as
// null, so a caller has to test each entry. A panel without an entry here keeps its active state
// during a switch.
std::vector<GameObject*> MenuManger::switchedPanels() const {
    return {MainMenuPanel,
            firstPanel,
            LoadingPanel,
            TeamSelectionPanel,
            EnmeySelectionPanel,
            asianSelectionPanel,
            TournamentTeamSelection,
            BestSelectionPanel,
            PlayerLineUpPanel,
            quickPanel,
            vsPanel,
            WorldCupPanel,
            WorldCupChartPanel,
            IPLTeamSelection,
            knockout,
            IPLTrophy,
            LevelMapPanel,
            challangePanel,
            SettingPanel,
            StatsPanel,
            ExitPanel,
            alertPanel,
            unlockPanel,
            NotEnoughCoinPanel,
            ratePanel,
            proPanel,
            dailyBounusPanel,
            UniformPanel,
            kitSelectionPanel,
            CustumKitSelectionPanel,
            EnrSelectionPanel,
            ItemSelectionPanel,
            ItemProgressBarPanel,
            avatarSelectionPanel,
            HUDPanel,
            PausePanel,
            ScoreBoardPanel,
            SplashPanel,
            WinPanel,
            LostPanel,
            beatPanel,
            LastChancePanel};
}

// With the flag set, the level map and the uniform panel keep whatever active state they had;
// changeState_2 asks for that, changeState hides them too.
void MenuManger::hidePanels(bool keepMapAndUniform) {
    for (GameObject* p : switchedPanels()) {
        if (!p) continue;
        if (keepMapAndUniform && (p == LevelMapPanel || p == UniformPanel)) continue;
        p->SetActive(false);
    }
}

void MenuManger::show(GameObject* panel) {
    if (panel) panel->SetActive(true);
}

const char* MenuManger::name(PanelCall call) {
    switch (call) {
    case PanelCall::refresh: return "refresh";
    case PanelCall::load: return "load";
    case PanelCall::refreshTeamList: return "refreshTeamList";
    }
    // Reached only by a value outside the enumerators, so each path returns a text for the error
    // message.
    return "?";
}

// Calls the chosen method on each MenuPanel component of the panel and then lays out its button
// rows. It does not activate the panel; that is left to show, so each row of the state table
// decides which comes first.
void MenuManger::refresh(GameObject* panel, PanelCall call) {
    if (!panel) return;
    for (MenuPanel* screen : panel->GetComponents<MenuPanel>()) {
        // The first component that throws ends the loop: the ones after it are not called and the
        // rows are not arranged.
        try {
            switch (call) {
            case PanelCall::refresh: screen->refresh(); break;
            case PanelCall::load: screen->load(); break;
            case PanelCall::refreshTeamList: screen->refreshTeamList(); break;
            }
        } catch (const std::exception& e) {
            // The switch still ends here; the log says which screen broke it.
            throw std::runtime_error(std::string("panel '") + panel->name + "' failed in " + name(call) + ": " +
                                     e.what());
        }
    }
    // Rows of buttons centre on what the screen has just chosen to show, before anyone presses.
    for (engine::RowLayout* row : panel->GetComponentsInChildren<engine::RowLayout>()) row->arrange();
}

// Does nothing when there is no alert panel or the panel carries no AlertPanel component.
void MenuManger::setAlertText(const std::string& text) const {
    if (AlertPanel* alert = alertPanel ? alertPanel->GetComponent<AlertPanel>() : nullptr) alert->refresh(text);
}

// Switches by state number. The old state is read first because the rows overwrite it and several
// use it as the back target: going from MAINMENU to KITSELECTION sets prev to MAINMENU, so
// btn_back returns there.
void MenuManger::changeState(int target) {
    const MS old = state;
    try {
        hidePanels(false);
        // Tested after the hide, so a number outside 0 to kMenuStateCount - 1 leaves the listed
        // panels hidden with state and prev unchanged.
        if (target < 0 || target >= kMenuStateCount) return;
        changeStateSteps(target, old);
    } catch (const std::exception& e) {
        // The switch ends where it failed; the fields keep what was written so far.
        engine::Log::get("menu")->error("changeState({}) stopped: {}", target, e.what());
    }
}

// Shared by the BEAT row (full) and the "beat" key of changeState_2 (not full). The short form
// shows the beat panel and records the states, but leaves out the leaderboard, the last chance and
// both rating steps.
void MenuManger::beatSteps(MS old, bool full) {
    prev = old;
    if (full) {
        // The stored flag turns to 1 on the first full visit made online, so later visits skip the
        // leaderboard; an offline visit leaves the flag for another time.
        if (engine::Services::ads().isOnline() && GameConstants::GetShowLeaderboardOnce() == 0) {
            GameConstants::SetShowLeaderboardOnce(1);
            if (LeaderboardGUI::Instance) LeaderboardGUI::Instance->ShowLeaderBoardAllData();
        }
    }
    // While isAvailedChance is false, a full visit shows LastChancePanel and sets it, so the next
    // full visit shows beatPanel unless the flag has been cleared in between.
    if (!full || GameConstants::isAvailedChance) {
        show(beatPanel);
        if (full) ShowRateUS();
    } else {
        show(LastChancePanel);
        GameConstants::isAvailedChance = true;
    }
    refresh(beatPanel, PanelCall::load);
    state = MS::BEAT;
    // A stored rate of -1 switches this counting off; it is left as it is.
    if (full && GameConstants::getRate() != -1)
        GameConstants::saveRate(GameConstants::addSaturated(GameConstants::getRate(), 1));
}

// One row of the state table. Rows that record `prev` together with `state` do so after their
// step; the others record `prev` first, so a failing step leaves the new `prev` behind.
void MenuManger::changeStateSteps(int target, MS old) {
    // Both fields are written last, so a refresh that throws changes neither: a failed switch from
    // MAINMENU to TEAMSELECTION still has state MAINMENU and the prev it had before.
    auto plainRow = [&](GameObject* panel, MS s, MS backTo) {
        show(panel);
        refresh(panel);
        state = s;
        prev = backTo;
    };
    // Here prev is already new while the screen refreshes, but state is still the old one. Passing
    // withRefresh as false leaves out the screen's own refresh and the arranging of its button
    // rows as well.
    auto prevFirstRow = [&](GameObject* panel, MS s, MS backTo, bool withRefresh = true) {
        prev = backTo;
        show(panel);
        if (withRefresh) refresh(panel);
        state = s;
    };
    // The hold at scale 0 is set before the panel loads, and btn_back calls resumePlay on the way
    // out. ShowRateUS comes last, so a load that throws does not count toward the rating prompt.
    auto resultRow = [&](GameObject* panel, MS s) {
        engine::TimeScale::hold(engine::TimeHold::ResultPanel, 0.0f);
        prev = MS::HUD;
        show(panel);
        refresh(panel, PanelCall::load);
        state = s;
        ShowRateUS();
    };

    // The number arrives range-checked from changeState, or as a MenuState from the alias table of
    // changeState2Steps.
    switch (static_cast<MS>(target)) {
    case MS::MAINMENU:
        LeagueSides::giveBack(*this); // every mode starts here, so the national sides are their own
        // Refreshed while still hidden, so a refresh that throws leaves the main menu off the
        // screen. The "main" key of changeState_2 shows it first.
        refresh(MainMenuPanel);
        show(MainMenuPanel);
        state = MS::MAINMENU;
        prev = MS::EXIT;
        break;
    case MS::TEAMSELECTION: plainRow(TeamSelectionPanel, MS::TEAMSELECTION, MS::MAINMENU); break;
    case MS::EXIT: plainRow(ExitPanel, MS::EXIT, MS::HUD); break;
    case MS::LOADING: prevFirstRow(LoadingPanel, MS::LOADING, old, false); break;
    case MS::ENEMYTEAMSELECTION: plainRow(EnmeySelectionPanel, MS::ENEMYTEAMSELECTION, MS::MAINMENU); break;
    case MS::SETTING: plainRow(SettingPanel, MS::SETTING, MS::MAINMENU); break;
    case MS::STAST: plainRow(StatsPanel, MS::STAST, MS::MAINMENU); break;
    case MS::PAUSED:
        prev = MS::HUD;
        show(PausePanel);
        refresh(PausePanel, PanelCall::load);
        state = MS::PAUSED;
        break;
    // This row and the next two write neither state nor prev, so the machine still counts as being
    // in the state it left and btn_back follows that state's prev.
    case MS::KNOCKOUT: show(knockout); break;
    case MS::IPLTEAMSELECTION: show(IPLTeamSelection); break;
    case MS::IPLTROPHY:
        show(IPLTrophy);
        refresh(IPLTrophy, PanelCall::load);
        break;
    case MS::WIN: resultRow(WinPanel, MS::WIN); break;
    case MS::LOST: resultRow(LostPanel, MS::LOST); break;
    case MS::BEAT: beatSteps(old, true); break;
    case MS::SPLASH: prevFirstRow(SplashPanel, MS::SPLASH, MS::HUD); break;
    case MS::UNLOCK: prevFirstRow(unlockPanel, MS::UNLOCK, MS::CHALLANGE, false); break;
    // Only temp records the state being left; state and prev keep their values. The "alert" key of
    // changeState_2 differs: it writes prev and sets state to ALERT.
    case MS::ALERT:
        temp = old;
        show(alertPanel);
        setAlertText("Alert Here");
        break;
    case MS::OVER: show(overPanel); break;
    case MS::QUICK: prevFirstRow(quickPanel, MS::QUICK, MS::MAINMENU); break;
    case MS::SCOREBOARD: prevFirstRow(ScoreBoardPanel, MS::SCOREBOARD, MS::HUD); break;
    case MS::CHALLANGE: prevFirstRow(challangePanel, MS::CHALLANGE, MS::MAINMENU); break;
    // The level map runs under the state CHALLANGE, so btn_back from the map also resets mode and
    // higherMode.
    case MS::LEVELMAPMODE: prevFirstRow(LevelMapPanel, MS::CHALLANGE, MS::MAINMENU); break;
    case MS::HUD:
        show(HUDPanel);
        state = MS::HUD;
        prev = MS::MAINMENU;
        break;
    case MS::DAILYBONUS: prevFirstRow(dailyBounusPanel, MS::DAILYBONUS, MS::MAINMENU); break;
    case MS::ASIANSELECTION:
        show(asianSelectionPanel);
        refresh(asianSelectionPanel, PanelCall::refreshTeamList);
        state = MS::ASIANSELECTION;
        prev = MS::MAINMENU;
        break;
    case MS::VS: plainRow(vsPanel, MS::VS, MS::MAINMENU); break;
    case MS::RATE: plainRow(ratePanel, MS::RATE, MS::EXIT); break;
    case MS::PRO: plainRow(proPanel, MS::PRO, MS::BEAT); break;
    // With prev pointing at FIRST itself, btn_back shows this same screen again.
    case MS::FIRST:
        temp = MS::FIRST;
        state = MS::FIRST;
        prev = MS::FIRST;
        show(firstPanel);
        break;
    case MS::BESTSELECTION: prevFirstRow(BestSelectionPanel, MS::BESTSELECTION, MS::MAINMENU); break;
    // Opening the uniform screen from itself keeps the earlier prev; taking old would make back
    // return to UNIFORM each time. Going from KITSELECTION to UNIFORM and then to UNIFORM again
    // still leaves prev at KITSELECTION.
    case MS::UNIFORM: prevFirstRow(UniformPanel, MS::UNIFORM, old == MS::UNIFORM ? prev : old); break;
    case MS::TOURNAMENTTEAMSELECTION:
        prevFirstRow(TournamentTeamSelection, MS::TOURNAMENTTEAMSELECTION, MS::CHALLANGE);
        break;
    case MS::KITSELECTION: prevFirstRow(kitSelectionPanel, MS::KITSELECTION, old, false); break;
    case MS::ENRSELECTION: prevFirstRow(EnrSelectionPanel, MS::ENRSELECTION, old); break;
    case MS::WORLDCUPCHART: prevFirstRow(WorldCupChartPanel, MS::WORLDCUPCHART, old); break;
    case MS::EnoughCoins:
        // Both back states are set before the row runs, so the panel's refresh can already read
        // them.
        alertbackstate = coinbackstate = old;
        prevFirstRow(NotEnoughCoinPanel, MS::EnoughCoins, old);
        break;
    case MS::PLAYERLINEUP: prevFirstRow(PlayerLineUpPanel, MS::PLAYERLINEUP, old); break;
    case MS::LASTCHANCE: prevFirstRow(LastChancePanel, MS::LASTCHANCE, old); break;
    case MS::CUSTOMKITSELECTION: prevFirstRow(CustumKitSelectionPanel, MS::CUSTOMKITSELECTION, old, false); break;
    case MS::WORLDCUPLEVELS: prevFirstRow(WorldCupPanel, MS::WORLDCUPLEVELS, old); break;
    }
}

// Switches by key. Unlike changeState it has no catch, so a screen's failure reaches the caller.
// For example, "team" hides the panels and runs the TEAMSELECTION row, ending with state
// TEAMSELECTION and prev MAINMENU.
void MenuManger::changeState_2(const std::string& key) {
    const MS old = state;
    hidePanels(true);
    changeState2Steps(key, old);
}

void MenuManger::changeState2Steps(const std::string& key, MS old) {
    struct Alias {
        const char* key;
        MS target;
    };
    // Keys that behave exactly as their state's row.
    static const Alias same[] = {{"team", MS::TEAMSELECTION},
                                 {"setting", MS::SETTING},
                                 {"exit", MS::EXIT},
                                 {"enemy", MS::ENEMYTEAMSELECTION},
                                 {"Hud", MS::HUD},
                                 {"load", MS::LOADING},
                                 {"pause", MS::PAUSED},
                                 {"score", MS::SCOREBOARD},
                                 {"splash", MS::SPLASH},
                                 {"ch", MS::CHALLANGE},
                                 {"unlock", MS::UNLOCK},
                                 {"quick", MS::QUICK},
                                 {"asian", MS::ASIANSELECTION},
                                 {"rate", MS::RATE},
                                 {"vs", MS::VS},
                                 {"daily", MS::MAINMENU}};
    // The comparison is case-sensitive: "Hud" matches here, while "hud" passes through to the
    // error at the end.
    for (const Alias& a : same) {
        if (key == a.key) {
            changeStateSteps(static_cast<int>(a.target), old);
            return;
        }
    }
    // The keys from here on need their own steps because they differ from the rows: "main" does
    // not call LeagueSides::giveBack, "stats" writes neither state nor prev, and "win" and "lost"
    // neither hold time nor count toward the rating prompt.
    if (key == "main") {
        show(MainMenuPanel);
        refresh(MainMenuPanel);
        state = MS::MAINMENU;
        prev = MS::EXIT;
    } else if (key == "stats") {
        show(StatsPanel);
        refresh(StatsPanel);
    } else if (key == "win" || key == "lost") {
        GameObject* panel = key == "win" ? WinPanel : LostPanel;
        prev = MS::HUD;
        show(panel);
        refresh(panel, PanelCall::load);
        state = key == "win" ? MS::WIN : MS::LOST;
    } else if (key == "beat") {
        beatSteps(old, false);
    } else if (key == "alert") {
        show(alertPanel);
        setAlertText("Alert Here");
        prev = old;
        state = MS::ALERT;
    } else {
        // The panels are already hidden by now; state and prev stay as they were.
        engine::Log::get("menu")->error("changeState_2: no screen has the key '{}'", key);
    }
}

// Goes to prev through changeState, whose row then sets the next prev, so there is one step of
// memory and no stack. From SETTING, prev is MAINMENU; once there, prev is EXIT.
void MenuManger::btn_back() {
    engine::TimeScale::resumePlay();
    // The reset comes before the switch, so the next screen refreshes with both modes already OFF.
    if (state == MS::CHALLANGE) {
        mode = GAMEMODE::OFF;
        higherMode = GAMEMODE::OFF;
    } else if (state == MS::ALERT && prev == MS::ALERT) {
        // A second "alert" key sent during an alert makes prev ALERT. Following it would open the
        // alert again, so back is sent to CHALLANGE instead.
        prev = MS::CHALLANGE;
    }
    changeState(prev);
}

// Counts its calls and prompts on even counts: from 0, the first call makes 1 and shows nothing,
// the second makes 2, prompts and hides the native banner.
void MenuManger::ShowRateUS() {
    ++GameConstants::rateUsCount;
    if (GameConstants::rateUsCount % 2 == 0) {
        ShowRateUs();
        engine::Services::ads().hideNativeBanner();
    }
}

// Differs from ShowRateUS only in the case of the last letter: this one prompts at once and does
// not count.
void MenuManger::ShowRateUs() { engine::Services::ads().showRatePrompt(); }

// Sets the stored rate to 1, whatever it was, so beatSteps counts on from there.
void MenuManger::btn_rate() {
    GameConstants::saveRate(1);
    engine::Services::store().openStorePage(engine::ServiceConfig::get("storePackageId"));
}

void MenuManger::btn_moreGame() { AnalyticsManager::Instance()->customEvent("More Games", {{"More Game", "1"}}); }

void MenuManger::watch_video() {}
