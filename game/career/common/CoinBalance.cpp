/*
 * Copies the stored coin count into a screen's text on each update, and once on enabling so that
 * the text is current from the start.
 */
#include "game/career/common/CoinBalance.h"

#include "engine/ui/Text.h"
#include "game/core/GameConstants.h"
#include "game/scenes/PanelLookup.h"

#include <string>

void CoinBalance::OnEnable() { Update(); }

void CoinBalance::Update() {
    if (coins) coins->text = std::to_string(GameConstants::getCoin());
}

void CoinBalance::addTo(engine::GameObject& panel) {
    panel.AddComponent<CoinBalance>()->coins = PanelLookup::get<engine::Text>(panel, "TopBar/CoinBox/coins");
}
