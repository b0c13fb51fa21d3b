/*
 * Shows the alert's message and leads back to the screen in alertbackstate, or to the one in temp
 * when that is FIRST.
 */
#include "game/menu/AlertPanel.h"

#include "engine/ui/Text.h"
#include "game/core/MenuManger.h"

void AlertPanel::Awake() {
    exposeMessage("btntemp", [this] { btntemp(); });
}

void AlertPanel::refresh(const std::string& t) {
    if (myText) myText->text = t;
}

void AlertPanel::btntemp() {
    MenuManger* mm = MenuManger::instancee;
    if (!mm) return;
    mm->changeState(mm->alertbackstate == MenuManger::MenuState::FIRST ? mm->temp : mm->alertbackstate);
}
