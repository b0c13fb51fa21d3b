/*
 * Exposes the play button's handler as a message, which switches the menu state to MAINMENU.
 */
#include "game/menu/FirstMenuListiner.h"

#include "game/core/MenuManger.h"

void FirstMenuListiner::Awake() {
    exposeMessage("playbtn", [this] { playbtn(); });
}

void FirstMenuListiner::playbtn() {
    if (MenuManger* mm = MenuManger::instancee) mm->changeState(MenuManger::MenuState::MAINMENU);
}
