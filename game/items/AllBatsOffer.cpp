/*
 * Works out each frame, from the menu's state and its active panels, whether the offer card should
 * show, and calls SetActive only when that differs from now.
 */
#include "game/items/AllBatsOffer.h"

#include "engine/core/GameObject.h"
#include "game/core/MenuManger.h"

void AllBatsOffer::LateUpdate() {
    const MenuManger* mm = MenuManger::instancee;
    if (!card || !mm) return;
    const bool onMainMenu = mm->state == MenuManger::MenuState::MAINMENU && mm->MainMenuPanel &&
                            mm->MainMenuPanel->activeInHierarchy() &&
                            !(mm->ItemSelectionPanel && mm->ItemSelectionPanel->activeSelf());
    if (card->activeSelf() != onMainMenu) card->SetActive(onMainMenu);
}
