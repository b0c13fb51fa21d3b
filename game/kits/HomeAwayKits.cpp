/*
 * Holds the message wiring, team lookup and coin unlock common to the home/away panels. Messages
 * reach refresh, onClicker, onNext and onback as virtual calls, so the derived panel decides what
 * they do, while unlockkit is the same for all. The helpers show the card, look up a team's kit
 * picture and pass shirts to the line-up screen.
 */
#include "game/kits/HomeAwayKits.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TimeScale.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/core/GameConstants.h"
#include "game/core/MenuManger.h"
#include "game/lineup/UiPlayerNameListMenu.h"

#include <string>

void HomeAwayKits::Awake() {
    exposeMessage("refresh", [this] { refresh(); });
    exposeMessage("onClicker", [this](const engine::MessageArg& a) {
        const int* i = std::get_if<int>(&a);
        if (!i) {
            engine::Log::get("kits")->error("{}: onClicker needs a kit number (0 home, 1 away)", gameObject().path());
            return;
        }
        onClicker(*i);
    });
    exposeMessage("unlockkit", [this] { unlockkit(); });
    exposeMessage("onNext", [this] { onNext(); });
    exposeMessage("onback", [this] { onback(); });
}

int HomeAwayKits::team() { return engine::PlayerPrefs::GetInt("mySelectedTeam", kDefaultTeam); }

bool HomeAwayKits::awayOwned(int t) { return GameConstants::isItemUnlock("KIT", t); }

std::shared_ptr<engine::Texture> HomeAwayKits::kitOf(const std::vector<std::shared_ptr<engine::Texture>>& kits, int t) {
    // A team without a picture gives null rather than reading past the list.
    return t >= 0 && static_cast<size_t>(t) < kits.size() ? kits[static_cast<size_t>(t)] : nullptr;
}

void HomeAwayKits::setActive(engine::GameObject* obj, bool on) {
    if (obj) obj->SetActive(on);
}

void HomeAwayKits::showTeam(int t) {
    setActive(card, true);
    engine::TimeScale::resumePlay();
    setActive(lockdescription, !awayOwned(t));
    if (home) home->sprite = kitOf(homekits, t);
    if (Away) Away->sprite = kitOf(awaykits, t);
}

void HomeAwayKits::giveShirts(const std::shared_ptr<engine::Texture>& sprite) {
    const MenuManger* mm = MenuManger::instancee;
    // The line-up screen may not be there; the shirts are then simply not passed on.
    auto* lineup = mm && mm->PlayerLineUpPanel ? mm->PlayerLineUpPanel->GetComponent<UiPlayerNameListMenu>() : nullptr;
    if (lineup) lineup->setshirts(sprite);
}

void HomeAwayKits::unlockkit() {
    MenuManger* mm = MenuManger::instancee;
    if (!mm) return;
    // A balance equal to the price is enough: at 250, 249 coins lead to the EnoughCoins screen
    // with nothing spent, and 250 buys the kit.
    if (GameConstants::getCoin() < awayKitPrice) {
        mm->changeState(MenuManger::MenuState::EnoughCoins);
        return;
    }
    const int t = team();
    GameConstants::saveCoin(-awayKitPrice);
    GameConstants::unlockItem("KIT", t);
    // The card is updated piece by piece to leave the away kit selected, with its shirts handed
    // out and the lock signs gone.
    giveShirts(kitOf(awaykits, t));
    setActive(homeSelected, false);
    setActive(awaySelected, true);
    setActive(unlock, false);
    setActive(lockdescription, false);
    AnalyticsManager::Instance()->customEvent("Coin Unlock", {{"kit", std::to_string(t)}});
}

void HomeAwayKits::putAway() { setActive(card, false); }
