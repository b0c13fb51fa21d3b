#include "game/menu/StatsListiner.h"

#include "engine/ui/Text.h"
#include "game/bonus/WheelPrizes.h"
#include "game/core/GameConstants.h"
#include "game/core/MenuManger.h"

#include <string>

void StatsListiner::Awake() {
    exposeMessage("reset", [this] { reset(); });
    exposeMessage("back", [this] { back(); });
}

void StatsListiner::refresh() {
    auto put = [](engine::Text* t, int value) {
        if (t) t->text = std::to_string(value);
    };
    put(win, GameConstants::getMatchWin());
    put(lose, GameConstants::getMatchLose());
    put(six, GameConstants::getSix());
    put(four, GameConstants::getFour());
    put(keys, WheelPrizes::count("Keys"));
    put(planes, WheelPrizes::count("Plane"));
    put(hoverBoards, WheelPrizes::count("HoverBoard"));
}

void StatsListiner::reset() {
    GameConstants::resetStats();
    refresh();
}

void StatsListiner::back() {
    if (MenuManger* mm = MenuManger::instancee) mm->changeState(MenuManger::MenuState::MAINMENU);
}
