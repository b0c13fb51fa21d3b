/*
 * Handles the buttons of the promotion panel, with the BEAT state as the exit of every path. A
 * visit to the store also records the promotion as done and raises the stored best.
 */
#include "game/menu/PromotionalMenuListiner.h"

#include "engine/services/Services.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/core/GameConstants.h"
#include "game/core/MenuManger.h"

#include <algorithm>

namespace {
void toBeat() {
    if (MenuManger* mm = MenuManger::instancee) mm->changeState(MenuManger::MenuState::BEAT);
}
} // namespace

void PromotionalMenuListiner::Awake() {
    exposeMessage("gotogame", [this] { gotogame(); });
    exposeMessage("close", [this] { close(); });
}

void PromotionalMenuListiner::refresh() { toBeat(); }

void PromotionalMenuListiner::gotogame() {
    AnalyticsManager::Instance()->customEvent("Promotion ", {{"Game Package ", targetlink}});
    // Done is recorded under the menu's current promotion index; without a menu instance this step
    // is skipped and the store still opens.
    if (MenuManger* mm = MenuManger::instancee) GameConstants::DoPromoDone(mm->currentIndex);
    engine::Services::store().openStorePage(targetlink);
    // Follows from the button press alone, not from an install: a best of 40 passes 45 to
    // saveBest.
    GameConstants::saveBest(GameConstants::addSaturated(GameConstants::getBest(), 5));
    toBeat();
}

void PromotionalMenuListiner::close() { toBeat(); }

bool PromotionalMenuListiner::checkPackageAppIsPresent(const std::string& package) {
    const std::vector<std::string> installed = engine::Services::store().installedPackages();
    return std::find(installed.begin(), installed.end(), package) != installed.end();
}
