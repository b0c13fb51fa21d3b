#include "game/modes/MatchLauncher.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/activity/ActivityManager.h"
#include "game/career/league/IPLTeamSelection.h"
#include "game/career/league/KnockoutPanelManager.h"
#include "game/career/levels/CareerLaunch.h"
#include "game/career/worldcup/WorldCupChartListiner.h"
#include "game/career/worldcup/WorldCupListiner.h"
#include "game/core/GameConstants.h"
#include "game/core/MenuManger.h"
#include "game/kits/KitSelection.h"
#include "game/lineup/UiPlayerNameListMenu.h"
#include "game/menu/MainMenuListiner.h"
#include "game/menu/MatchSceneLoader.h"
#include "game/menu/MessageArgs.h"
#include "game/modes/BestSelectionListiner.h"
#include "game/modes/QuickMatchListiner.h"
#include "game/modes/VsMenu.h"

#include <stdexcept>

namespace {
auto logger() { return engine::Log::get("menu"); }

constexpr const char* kModes[] = {"quick", "beat", "tournament", "bowling", "netpractice", "worldcup", "league"};

// Presses the button `path` of a panel as a finger would: every handler bound to it runs.
void press(engine::GameObject* panel, const char* path) {
    engine::Transform* t = panel ? panel->transform().Find(path) : nullptr;
    auto* b = t ? t->gameObject().GetComponent<engine::Button>() : nullptr;
    if (!b) {
        logger()->error("--match: panel '{}' has no {}", panel ? panel->name : "?", path);
        return;
    }
    for (const auto& handler : b->onClick) handler();
}

void pressNext(engine::GameObject* panel) { press(panel, "NextButton"); }

// The value button of a screen whose object name is `value`, if the screen has one.
engine::GameObject* buttonNamed(std::initializer_list<engine::Button*> buttons, int value) {
    for (engine::Button* b : buttons)
        if (b && b->gameObject().name == std::to_string(value)) return &b->gameObject();
    return nullptr;
}
} // namespace

std::optional<int> MatchLauncher::activityOf(const std::string& mode) {
    constexpr std::string_view prefix = "activity:";
    if (mode.rfind(prefix, 0) != 0) return std::nullopt;
    const auto n = MessageArgs::decimal(mode.substr(prefix.size()));
    if (!n || *n < 1 || *n > ActivityManager::kTasks)
        throw std::invalid_argument("--match " + mode + ": the warm-up's tasks are activity:1 to activity:" +
                                    std::to_string(ActivityManager::kTasks));
    return n;
}

void MatchLauncher::checkMode(const std::string& mode) {
    if (activityOf(mode) || CareerLaunch::parse(mode)) return;
    for (const char* m : kModes)
        if (mode == m) return;
    throw std::invalid_argument("--match " + mode +
                                ": the modes that can start a match are quick, beat, tournament, bowling, netpractice, "
                                "worldcup, league, activity:N, level:N and challenge:N");
}

void MatchLauncher::Update() {
    MenuManger* mm = MenuManger::instancee;
    // The menu shows its first screen in its first frames; act once it rests on the main menu.
    if (leagueShown_) {
        startLeagueMatch();
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    if (!mm || mm->state != MenuManger::MenuState::MAINMENU || ++framesWaited_ < 2) return;
    launch();
    if (!leagueShown_) engine::GameObject::Destroy(&gameObject());
}

void MatchLauncher::launch() {
    MenuManger& mm = *MenuManger::instancee;
    auto* menu = mm.MainMenuPanel ? mm.MainMenuPanel->GetComponent<MainMenuListiner>() : nullptr;
    auto* quick = mm.quickPanel ? mm.quickPanel->GetComponent<QuickMatchListiner>() : nullptr;
    auto* vs = mm.vsPanel ? mm.vsPanel->GetComponent<VsMenu>() : nullptr;
    if (!menu) {
        logger()->error("--match {}: the main menu is not there", request.mode);
        return;
    }
    auto chooseOvers = [&] {
        if (!request.overs) return;
        engine::GameObject* b = quick ? buttonNamed({quick->o2, quick->o6, quick->o8}, *request.overs) : nullptr;
        if (b)
            quick->setOver(*b);
        else
            GameConstants::saveOver(*request.overs);
    };
    auto chooseDifficulty = [&] {
        if (!request.difficulty) return;
        engine::GameObject* b = quick ? buttonNamed({quick->d1, quick->d2, quick->d3}, *request.difficulty) : nullptr;
        if (b)
            quick->setDiff(*b);
        else
            GameConstants::saveDifficulty(*request.difficulty);
    };
    logger()->info("--match {}: starting from the main menu", request.mode);
    if (const auto task = activityOf(request.mode)) {
        // As the level map's warm-up button does, but on the asked task: the scene's start
        // steps the count on to it.
        ActivityManager::activityCount = *task - 2;
        mm.changeState(MenuManger::MenuState::LOADING);
        engine::SceneManager::LoadScene("Activity");
        return;
    }
    if (const auto career = CareerLaunch::parse(request.mode)) {
        if (!career->launch(mm)) logger()->error("--match {}: the level did not start", request.mode);
        return;
    }
    if (request.mode == "quick") {
        menu->btn_quick();
        chooseOvers();
        chooseDifficulty();
        if (quick) quick->goNext();
    } else if (request.mode == "tournament") {
        menu->onAsianCup();
        chooseOvers();
        chooseDifficulty();
        // A team outside the tournament's six is asked for first; the player keeps the one shown.
        if (mm.state == MenuManger::MenuState::ASIANSELECTION) pressNext(mm.asianSelectionPanel);
        if (mm.state == MenuManger::MenuState::VS && vs)
            vs->btn_play();
        else
            logger()->error("--match tournament: the VS screen did not come up; the screen is {}",
                            MenuManger::name(mm.state));
    } else if (request.mode == "beat") {
        // A player who has not finished the tutorial gets it through the same screens, as the
        // button does. The best eleven keeps the teams it shows.
        menu->onBeat();
        auto* best = mm.BestSelectionPanel ? mm.BestSelectionPanel->GetComponent<BestSelectionListiner>() : nullptr;
        if (mm.state == MenuManger::MenuState::BESTSELECTION && best) best->next();
        // The kits as the kit screen shows them, the line-up as its files hold it.
        if (mm.state == MenuManger::MenuState::KITSELECTION) pressNext(mm.kitSelectionPanel);
        if (mm.state == MenuManger::MenuState::PLAYERLINEUP)
            press(mm.PlayerLineUpPanel, "StartButton");
        else
            logger()->error("--match beat: the line-up did not come up; the screen is {}", MenuManger::name(mm.state));
    } else if (request.mode == "worldcup") {
        launchWorldCup(*menu);
    } else if (request.mode == "league") {
        launchLeague(*menu);
    } else if (request.mode == "bowling") {
        menu->bowling();
    } else if (request.mode == "netpractice") {
        menu->btn_netpractice();
        MatchSceneLoader::load(MenuManger::MenuState::MAINMENU);
    }
}

void MatchLauncher::launchWorldCup(MainMenuListiner& menu) {
    using MS = MenuManger::MenuState;
    MenuManger& mm = *MenuManger::instancee;
    menu.btn_worldcup();
    auto* fixtures = mm.WorldCupPanel ? mm.WorldCupPanel->GetComponent<WorldCupListiner>() : nullptr;
    if (!fixtures) {
        logger()->error("--match worldcup: the fixture screen is not there");
        return;
    }
    fixtures->next();
    // A cup that is over starts again on the same screen; the player presses next once more.
    if (mm.state == MS::WORLDCUPLEVELS) fixtures->next();
    if (mm.state == MS::ENRSELECTION) {
        // The knock-out matches are played in the stadium the store names.
        MatchSceneLoader::load(MS::ENRSELECTION);
        return;
    }
    auto* kit = mm.kitSelectionPanel ? mm.kitSelectionPanel->GetComponent<KitSelection>() : nullptr;
    if (mm.state == MS::KITSELECTION && kit) kit->onNext();
    auto* lineup = mm.PlayerLineUpPanel ? mm.PlayerLineUpPanel->GetComponent<UiPlayerNameListMenu>() : nullptr;
    if (mm.state == MS::PLAYERLINEUP && lineup) lineup->startMatchButton();
    auto* chart = mm.WorldCupChartPanel ? mm.WorldCupChartPanel->GetComponent<WorldCupChartListiner>() : nullptr;
    if (mm.state == MS::WORLDCUPCHART && chart) chart->next();
    if (mm.state != MS::LOADING)
        logger()->error("--match worldcup: the match did not start; the screen is {}", MenuManger::name(mm.state));
}

void MatchLauncher::launchLeague(MainMenuListiner& menu) {
    menu.btn_league();
    // The franchise choice shows over the menu: the state stays, the panel is what tells.
    engine::GameObject* choice = MenuManger::instancee->IPLTeamSelection;
    leagueShown_ = choice && choice->activeSelf();
    if (!leagueShown_) logger()->error("--match league: the franchise choice did not come up");
}

void MatchLauncher::startLeagueMatch() {
    MenuManger& mm = *MenuManger::instancee;
    auto* choice = mm.IPLTeamSelection ? mm.IPLTeamSelection->GetComponent<IPLTeamSelection>() : nullptr;
    auto* draw = mm.knockout ? mm.knockout->GetComponent<KnockoutPanelManager>() : nullptr;
    if (!choice || !draw) {
        logger()->error("--match league: the league's screens are not there");
        return;
    }
    // As the select button does: the draw, then its panel, then the player's tie.
    choice->SelectedTeamPressed();
    mm.changeState(MenuManger::MenuState::KNOCKOUT);
    draw->StartMatchButtonPressed();
}
