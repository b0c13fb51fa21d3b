/*
 * Ties the panel's two button messages to their actions and writes the current coin balance on
 * each enable. Going back leads to whichever state MenuManger holds in coinbackstate at the moment
 * of the press.
 */
#include "game/menu/NotEnoughCoinListiner.h"
#include "game/presentation/PanelAds.h"

#include "engine/services/Services.h"
#include "engine/ui/Text.h"
#include "game/core/GameConstants.h"
#include "game/core/MenuManger.h"

#include <string>

void NotEnoughCoinListiner::Awake() {
    exposeMessage("back", [this] { back(); });
    exposeMessage("watchAd", [this] { watchAd(); });
}

void NotEnoughCoinListiner::OnEnable() {
    if (coinText) coinText->text = std::to_string(GameConstants::getCoin());
}

void NotEnoughCoinListiner::back() {
    if (MenuManger* mm = MenuManger::instancee) mm->changeState(mm->coinbackstate);
}

void NotEnoughCoinListiner::watchAd() { PanelAds::rewarded(MenuManger::REWARD::COIN50); }
