/*
 * Drives the home/away card of the kit panel: it hands shirts to the line-up and leaves the card.
 * Going on asks MenuManger for the next state, while going back is passed to the panel's chooser;
 * in both cases the card is put away first.
 */
#include "game/kits/KitSelectionListiner.h"

#include "game/core/MenuManger.h"
#include "game/kits/KitSelection.h"

void KitSelectionListiner::Awake() {
    HomeAwayKits::Awake();
    exposeMessage("onbackTEmp", [this] { onbackTEmp(); });
}

void KitSelectionListiner::refresh() {
    setActive(unlock, false);
    showTeam(team());
    onClicker(0);
}

void KitSelectionListiner::onClicker(int i) {
    if (i == 0) {
        giveShirts(kitOf(homekits, kHomeShirtsEntry));
        return;
    }
    // The tab of an away kit the team does not own gives out no shirts.
    if (awayOwned(team())) giveShirts(kitOf(awaykits, team()));
}

void KitSelectionListiner::onNext() {
    MenuManger* mm = MenuManger::instancee;
    if (!mm) return;
    putAway();
    mm->changeState(mm->mode != MenuManger::GAMEMODE::OFF ? MenuManger::MenuState::ENRSELECTION
                                                          : MenuManger::MenuState::MAINMENU);
}

void KitSelectionListiner::onback() {
    putAway();
    if (chooser) chooser->onback();
}

void KitSelectionListiner::onbackTEmp() {
    putAway();
    if (chooser) chooser->onbackTEmp();
}
