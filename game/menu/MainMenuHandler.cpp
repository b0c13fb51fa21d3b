#include "game/menu/MainMenuHandler.h"

#include "game/core/GameConstants.h"
#include "game/core/MenuManger.h"

void MainMenuHandler::Start() {
    MenuManger* mm = MenuManger::instancee;
    if (!mm) return;
    using MS = MenuManger::MenuState;
    if (mm->state != MS::FIRST)
        mm->changeState(mm->mode == MenuManger::GAMEMODE::LEVELS_BAT ? MS::CHALLANGE : MS::MAINMENU);
    GameConstants::saveDifficulty(0);
}
