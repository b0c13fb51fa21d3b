/*
 * Asks for a rating and keeps the answer in one stored number: 0 once the panel has been shown, 1
 * after a cancel, -1 after a rating. Each way out returns to the state in MenuManger's temp.
 */
#include "game/menu/RateMenuLIstinner.h"

#include "engine/core/GameObject.h"
#include "engine/services/ServiceConfig.h"
#include "engine/services/Services.h"
#include "game/core/GameConstants.h"
#include "game/core/MenuManger.h"

void RateMenuLIstinner::Awake() {
    exposeMessage("rate", [this] { rate(); });
    exposeMessage("cancel", [this] { cancel(); });
}

// Scale 0 hides the panel without deactivating its object.
void RateMenuLIstinner::setScale(float s) { transform().localScale = {s, s, 1}; }

void RateMenuLIstinner::backToTemp() {
    if (MenuManger* mm = MenuManger::instancee) mm->changeState(mm->temp);
}

void RateMenuLIstinner::refresh() {
    if (GameConstants::getRate() == -1) {
        setScale(0);
        backToTemp();
        return;
    }
    // Shrunk by an earlier rating that a later store visit overwrote: show it whole again.
    setScale(1);
    GameConstants::saveRate(0);
}

void RateMenuLIstinner::rate() {
    setScale(0);
    engine::Services::store().openStorePage(engine::ServiceConfig::get("storePackageId"));
    // The rating is stored and the panel left one second after the store page is requested.
    Invoke(&RateMenuLIstinner::gooo, 1.0f);
}

void RateMenuLIstinner::gooo() {
    GameConstants::saveRate(-1);
    backToTemp();
}

void RateMenuLIstinner::cancel() {
    // A stored -1 is final, so cancelling must not turn it into 1.
    if (GameConstants::getRate() != -1) GameConstants::saveRate(1);
    backToTemp();
}
