/*
 * Runs a stadium carousel in which showing an owned stadium also selects it. Paging moves
 * currentIndex, redraws the picture and then calls setupUnlock, which tries to switch to that
 * stadium and offers the unlock button if the switch is refused. The handlers all work on
 * currentIndex, so it must be updated before either the redraw or the ownership test.
 */
#include "game/career/stadiums/EnvSelectionListiner.h"

#include "engine/core/GameObject.h"
#include "engine/image/Texture.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/core/GameConstants.h"
#include "game/core/MenuManger.h"

using GM = MenuManger::GAMEMODE;
using MS = MenuManger::MenuState;

namespace {
void go(MS target) {
    if (MenuManger* mm = MenuManger::instancee) mm->changeState(target);
}
} // namespace

void EnvSelectionListiner::Awake() {
    // Handlers are registered under these strings, so renaming a method does not rename its
    // message; whatever sends the message must use the same text.
    exposeMessage("forward", [this] { forward(); });
    exposeMessage("prev", [this] { prev(); });
    exposeMessage("unlockEnviroment", [this] { unlockEnviroment(); });
    exposeMessage("onNext", [this] { onNext(); });
    exposeMessage("onBack", [this] { onBack(); });
    exposeMessage("OnBackTemp", [this] { OnBackTemp(); });
}

void EnvSelectionListiner::refresh() {
    refreshOnly();
    setupUnlock();
}

void EnvSelectionListiner::ResetPanel() { refresh(); }

void EnvSelectionListiner::refreshOnly() {
    if (unlockbutton) unlockbutton->SetActive(false);
    // The paging position is not kept: each refresh returns to the stadium number stored under
    // "STADIUM", even if a locked one was on show.
    currentIndex = GameConstants::getCurrentitem("STADIUM");
    showPicture();
}

void EnvSelectionListiner::showPicture() {
    const auto i = static_cast<size_t>(currentIndex);
    // Pictures and names are bounds-checked separately, so one list may be shorter than the other.
    // An index without an entry leaves the previous picture or header in place.
    if (ShowImage && currentIndex >= 0 && i < options.size()) ShowImage->sprite = options[i];
    if (GameHeader && currentIndex >= 0 && i < names.size()) GameHeader->text = names[i];
    showCoins();
}

void EnvSelectionListiner::showCoins() {
    if (coinText) coinText->text = std::to_string(GameConstants::getCoin());
}

void EnvSelectionListiner::setupUnlock() {
    MenuManger* mm = MenuManger::instancee;
    // changeStadium both makes the switch and tells whether the stadium is owned. The preference
    // is written only on true, so browsing past a locked stadium keeps the last owned one
    // selected. Without a menu manager the stadium counts as not owned.
    const bool owned = mm && mm->changeStadium(currentIndex);
    if (owned) engine::PlayerPrefs::SetInt("SelectedEnvironment", currentIndex);
    if (unlockbutton) unlockbutton->SetActive(!owned);
    showCoins();
}

void EnvSelectionListiner::forward() {
    if (unlockbutton) unlockbutton->SetActive(false);
    // Wraps at the end: 1 goes to 2 and 3 goes back to 1. Comparing with >= also brings a stored
    // index above 3 back into range.
    currentIndex = currentIndex >= kLast ? kFirst : currentIndex + 1;
    showPicture();
    setupUnlock();
}

void EnvSelectionListiner::prev() {
    if (unlockbutton) unlockbutton->SetActive(false);
    currentIndex = currentIndex <= kFirst ? kLast : currentIndex - 1;
    showPicture();
    setupUnlock();
}

void EnvSelectionListiner::unlockEnviroment() {
    MenuManger* mm = MenuManger::instancee;
    if (!mm) return;
    // Exactly the price is enough: 250 coins pass at a price of 250. With fewer, the screen
    // changes and nothing is spent or unlocked.
    if (GameConstants::getCoin() < unlockPrice) {
        mm->changeState(MS::EnoughCoins);
        return;
    }
    // The argument is a change to the balance, not a new balance, hence the minus sign.
    GameConstants::saveCoin(-unlockPrice);
    mm->unlockStadium(currentIndex);
    engine::PlayerPrefs::SetInt("SelectedEnvironment", currentIndex);
    if (unlockbutton) unlockbutton->SetActive(false);
    AnalyticsManager::Instance()->customEvent("Coin Unlock", {{"Stadium", std::to_string(currentIndex)}});
    // Runs the ownership test again now that the unlock is recorded, which makes the new stadium
    // the current one and redraws the reduced coin total.
    setupUnlock();
}

void EnvSelectionListiner::onNext() {
    MenuManger* mm = MenuManger::instancee;
    if (!mm) return;
    if (mm->higherMode == GM::WORLDCUP) mm->changeState(MS::PLAYERLINEUP);
    mm->changeState(mm->mode != GM::OFF ? MS::PLAYERLINEUP : MS::MAINMENU);
}

void EnvSelectionListiner::onBack() {
    MenuManger* mm = MenuManger::instancee;
    if (!mm) return;
    // higherMode is tested before mode, so a World Cup returns to its own levels whatever mode
    // holds. Modes not named in the switch go back to the state kept in mm->prev.
    if (mm->higherMode == GM::WORLDCUP) return go(MS::WORLDCUPLEVELS);
    switch (mm->mode) {
    case GM::OFF: go(MS::MAINMENU); break;
    case GM::LEVELS_BALL:
    case GM::LEVELS_BAT:
    case GM::BEAT: go(MS::KITSELECTION); break;
    default: go(mm->prev); break;
    }
}

void EnvSelectionListiner::OnBackTemp() { go(MS::KITSELECTION); }
