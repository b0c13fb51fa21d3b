/*
 * Trades coins for the next challenge number, or sends a player who is short of coins to the alert
 * screen.
 */
#include "game/menu/UnlockPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/GameConstants.h"
#include "game/core/MenuManger.h"

#include <algorithm>
#include <string>

void UnlockPanel::Awake() {
    exposeMessage("minu", [this] { minu(); });
}

void UnlockPanel::OnEnable() {
    if (coinText) coinText->text = std::to_string(GameConstants::getCoin());
}

void UnlockPanel::minu() {
    MenuManger* mm = MenuManger::instancee;
    if (!mm) return;
    // Exactly 20 coins are enough; 19 are not.
    if (GameConstants::getCoin() < price) {
        mm->changeState(MenuManger::MenuState::ALERT);
        mm->setAlertText("Not Enough Coins");
        return;
    }
    // saveCoin is given the change in the balance, not the new balance.
    GameConstants::saveCoin(-price);
    // The number stops at lastChallenge: 8 becomes 9.
    GameConstants::saveChallange(std::min(GameConstants::getChallange() + 1, lastChallenge));
    mm->changeState(MenuManger::MenuState::CHALLANGE);
}
