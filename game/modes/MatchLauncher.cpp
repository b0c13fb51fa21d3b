#include "game/modes/MatchLauncher.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/activity/ActivityManager.h"
#include "game/core/GameConstants.h"
#include "game/core/MenuManger.h"
#include "game/menu/MainMenuListiner.h"
#include "game/menu/MatchSceneLoader.h"
#include "game/menu/MessageArgs.h"
#include "game/modes/QuickMatchListiner.h"
#include "game/modes/VsMenu.h"

#include <stdexcept>

namespace {
auto logger() { return engine::Log::get("menu"); }

constexpr const char* kModes[] = {"quick", "beat", "tournament", "bowling", "netpractice"};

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
    if (activityOf(mode)) return;
    for (const char* m : kModes)
        if (mode == m) return;
    throw std::invalid_argument("--match " + mode +
                                ": the modes that can start a match are quick, beat, tournament, bowling, netpractice "
                                "and activity:N");
}

void MatchLauncher::Update() {
    MenuManger* mm = MenuManger::instancee;
    // The menu shows its first screen in its first frames; act once it rests on the main menu.
    if (!mm || mm->state != MenuManger::MenuState::MAINMENU || ++framesWaited_ < 2) return;
    launch();
    engine::GameObject::Destroy(&gameObject());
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
    if (request.mode == "quick") {
        menu->btn_quick();
        chooseOvers();
        chooseDifficulty();
        if (quick) quick->goNext();
    } else if (request.mode == "tournament") {
        menu->onAsianCup();
        chooseOvers();
        chooseDifficulty();
        if (mm.state == MenuManger::MenuState::VS && vs)
            vs->btn_play();
        else
            logger()->error("--match tournament: the tournament's team choice comes first; its screen is {}",
                            MenuManger::name(mm.state));
    } else if (request.mode == "beat") {
        // The best-eleven screen before a beat-your-best innings only picks the batting order. A
        // player who has not finished the tutorial is sent to its lessons instead, as the button does.
        menu->onBeat();
        if (mm.higherMode == MenuManger::GAMEMODE::BEAT) mm.mode = MenuManger::GAMEMODE::BEAT;
        MatchSceneLoader::load(MenuManger::MenuState::MAINMENU);
    } else if (request.mode == "bowling") {
        menu->bowling();
    } else if (request.mode == "netpractice") {
        menu->btn_netpractice();
        MatchSceneLoader::load(MenuManger::MenuState::MAINMENU);
    }
}
