/*
 * Turns the controller's events into changes in the game. When a rewarded ad has closed with its
 * grant, GaveReward reads MenuManger's REWARDSTATE and pay hands the reward to the matching
 * screen, so that state must be set before the ad closes. paidByRoute counts only rewards that
 * were taken. A last chance runs in two steps: lastChance corrects the score and starts the
 * umpire's signal, and GaveRewardFinal puts play back on. The other two events open the no-video
 * dialog and the rate menu.
 */
#include "game/ads/PluginCallBacksManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/services/Services.h"
#include "engine/ui/UiLayout.h"
#include "game/ads/AdController.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/bonus/SpinningWheelController.h"
#include "game/career/challenges/ChallangeMenuListiner.h"
#include "game/core/GameConstants.h"
#include "game/customisation/NoAvailableAd.h"
#include "game/customisation/RewardedAdCounter.h"
#include "game/customisation/RewardedAdCounterForAvatars.h"
#include "game/customisation/WatchAdToGetFreeCoins.h"
#include "game/items/ItemFillManager.h"
#include "game/items/ItemSelectionUIManager.h"
#include "game/kits/KitSelection.h"
#include "game/match/GameManager.h"
#include "game/match/Loft.h"
#include "game/match/Umpire.h"
#include "game/presentation/BeatPanel.h"
#include "game/presentation/HudManager.h"
#include "game/presentation/WinListiner.h"

#include <algorithm>

using R = MenuManger::REWARD;
using GM = MenuManger::GAMEMODE;

namespace {
auto& log() {
    static auto logger = engine::Log::get("ads");
    return logger;
}

constexpr int32_t kAllBats = 8;

// Gives null both for a missing panel and for a panel without the component, so pay needs one test
// for the two cases.
template <class T>
T* on(engine::GameObject* panel) {
    return panel ? panel->GetComponent<T>() : nullptr;
}

// The kit chooser of the kit panel that asked: the one showing, the mode's kit panel first.
KitSelection* kitChooser(MenuManger& mm) {
    // Both panels may exist at once, so the one active in the hierarchy decides. With neither
    // showing the result is null and the kit is not paid.
    for (engine::GameObject* panel : {mm.kitSelectionPanel, mm.CustumKitSelectionPanel})
        if (panel && panel->activeInHierarchy())
            if (auto* k = panel->GetComponent<KitSelection>()) return k;
    return nullptr;
}

void rewardedEvent(const char* name) { engine::Services::analytics().logEvent("firebase", name, {}); }
} // namespace

void PluginCallBacksManager::Awake() {
    if (instance && instance != this) {
        // Removes this component alone, unlike AdController, which destroys its whole object when
        // it is the duplicate.
        engine::GameObject::Destroy(this);
        return;
    }
    instance = this;
}

void PluginCallBacksManager::OnEnable() {
    // A duplicate must not subscribe, or each closed ad would be paid twice.
    if (instance != this) return;
    gave_ = AdController::gaveRewardMethod.add([this] { GaveReward(); });
    none_ = AdController::noRewardedVideoMethod.add([this] { NoRewardedVideo(); });
    review_ = AdController::reviewDialogMethod.add([this] { promptReviewDialog(); });
}

void PluginCallBacksManager::OnDisable() {
    AdController::gaveRewardMethod.remove(gave_);
    AdController::noRewardedVideoMethod.remove(none_);
    AdController::reviewDialogMethod.remove(review_);
    // AdEvent ids start at 1, so after this a further remove with 0 matches no handler.
    gave_ = none_ = review_ = 0;
}

void PluginCallBacksManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void PluginCallBacksManager::GaveReward() {
    MenuManger* mm = MenuManger::instancee;
    if (!mm) return;
    // Copied before paying, so the count and the log name the route that was paid even if the
    // payout changes the menu's state.
    const R reward = mm->REWARDSTATE;
    if (pay(*mm, reward)) {
        ++paidByRoute[MenuManger::name(reward)];
        log()->info("======== reward {} paid ========", MenuManger::name(reward));
    }
}

// Returns true once a reward has been handed over. A case that breaks out found no screen to take
// it and ends at the warning below, while OFF returns false silently.
bool PluginCallBacksManager::pay(MenuManger& mm, R reward) {
    switch (reward) {
    case R::OFF: return false;
    case R::COIN50:
        GameConstants::saveCoin(50);
        // The coins are saved first, then the menu goes to the state kept in coinbackstate.
        mm.changeState(mm.coinbackstate);
        return true;
    case R::LASTCHANCE: lastChance(mm); return true;
    case R::DOUBLEREWARD:
        if (auto* w = on<WinListiner>(mm.WinPanel)) {
            w->GaveRewardToUser();
            return true;
        }
        break;
    case R::FREECOINS:
        if (auto* f = mm.NotEnoughCoinPanel ? mm.NotEnoughCoinPanel->GetComponentInChildren<WatchAdToGetFreeCoins>(true)
                                            : nullptr) {
            f->GaveRewardToUser();
            return true;
        }
        break;
    case R::LOFT:
        if (auto* l = on<Loft>(mm.loftButton)) {
            l->GaveRewardToUser();
            rewardedEvent("On_Loft");
            return true;
        }
        break;
    case R::X2SCORE:
        if (auto* b = on<BeatPanel>(mm.beatPanel)) {
            b->GaveRewardToUser();
            rewardedEvent("On_DoubleScore");
            return true;
        }
        break;
    case R::AVATAR:
        if (auto* a = RewardedAdCounterForAvatars::instance) {
            a->GaveRewardToUser();
            return true;
        }
        break;
    case R::UNLOCKLEVEL:
        if (auto* list = on<ChallangeMenuListiner>(mm.challangePanel)) {
            list->skipLevel();
            return true;
        }
        break;
    case R::ALLSTADIUMS:
        if (auto* c = on<RewardedAdCounter>(mm.rewardedAdCounter)) {
            c->GaveRewardToUser1();
            return true;
        }
        break;
    case R::KIT:
        if (auto* k = kitChooser(mm)) {
            k->GaveRewardToUser();
            return true;
        }
        break;
    case R::KITSUNLOCK:
        if (auto* c = RewardedAdCounter::firstActive()) {
            c->GaveRewardToUser3();
            return true;
        }
        break;
    case R::UNLOCK_ALLBATS: allBats(mm); return true;
    case R::FREEBAT:
        if (auto* bats = on<ItemSelectionUIManager>(mm.ItemSelectionPanel)) {
            bats->GaveRewardToUser();
            return true;
        }
        break;
    case R::FREEBATPROGRESS:
        // The bar of the result panel on show.
        for (engine::GameObject* panel : {mm.WinPanel, mm.beatPanel})
            if (auto* bar =
                    panel && panel->activeInHierarchy() ? panel->GetComponentInChildren<ItemFillManager>() : nullptr) {
                bar->GaveRewardToUser();
                return true;
            }
        break;
    case R::FREESPIN:
        // The payout is a reset of the wheel's timer; no prize is given here.
        if (auto* wheel = SpinningWheelController::instance) {
            wheel->ResetTimer();
            return true;
        }
        break;
    default: break;
    }
    // Reached by reward values without a case and by cases whose panel or component is missing.
    log()->warn("======== reward {}: no screen of this build takes it; nothing paid ========",
                MenuManger::name(reward));
    return false;
}

void PluginCallBacksManager::lastChance(MenuManger& mm) {
    if (GameManager* gm = GameManager::instance) {
        // May go below zero for now: a score of 4 becomes -6, and GaveRewardFinal lifts it to 0
        // before the HUD is set up.
        if (mm.mode == GM::LEVELS_BALL) gm->score -= 10;
        // Takes back one from each count; a 0 becomes -1 until GaveRewardFinal corrects it.
        if (mm.mode == GM::LEVELS_BAT) {
            gm->wiketno -= 1;
            gm->overno -= 1;
        }
        if (gm->UmpireScript) gm->UmpireScript->playAnimation(static_cast<int>(Umpire::AnimState::noball));
    }
    if (mm.LastChancePanel) mm.LastChancePanel->SetActive(false);
    rewardedEvent("On_LastChance");
    // Play resumes when the umpire's no-ball signal ends (Umpire::StartGameAgain).
}

void PluginCallBacksManager::allBats(MenuManger& mm) {
    // Eight more on the unlocked count, also for bats already owned.
    for (int32_t i = 0; i < kAllBats; ++i) {
        // Reads the stored count again on each pass, so a total of 3 ends at 11, while the items
        // unlocked are numbers 0 to 7.
        GameConstants::saveTotalUnlockedBats(GameConstants::getTotalUnlockedBats() + 1);
        GameConstants::unlockItem("Item", i);
    }
    if (mm.allBatsUnlockingPanel) mm.allBatsUnlockingPanel->SetActive(false);
    if (mm.ItemSelectionPanel) mm.ItemSelectionPanel->SetActive(true);
    GameConstants::SetOneTimeAllBatsPanel(1);
    AnalyticsManager::Instance()->UnlockAllBats_Event_FirebaseAnalytics("reward_claimed");
}

// Second half of the last chance. The counts are raised to at least 0 and the game is marked
// running before the HUD is set up and the bowler made ready. Without both a game and a menu
// nothing changes.
void PluginCallBacksManager::GaveRewardFinal() {
    GameManager* gm = GameManager::instance;
    MenuManger* mm = MenuManger::instancee;
    if (!gm || !mm) return;
    gm->score = std::max(0, gm->score);
    gm->overno = std::max(0, gm->overno);
    gm->wiketno = std::max(0, gm->wiketno);
    gm->isGameRunning = true;
    if (HudManager* hud = HudManager::instance) hud->setup();
    mm->changeState(MenuManger::MenuState::HUD);
    gm->readyBowler();
    if (gm->UmpireCam) gm->UmpireCam->SetActive(false);
}

void PluginCallBacksManager::NoRewardedVideo() {
    MenuManger* mm = MenuManger::instancee;
    // Without a menu the dialog is loaded with no parent.
    engine::GameObject* parent = mm ? &mm->gameObject() : nullptr;
    try {
        engine::GameObject* dialog = engine::UiLayout::load(noVideoDialog, parent);
        dialog->AddComponent<NoAvailableAd>();
    } catch (const std::exception& e) {
        // Logged and not passed on, because AdController raises this event just before it loads
        // the next ad, and an exception leaving the handler would skip that load.
        log()->error("the no-video dialog cannot be shown: {}", e.what());
    }
}

void PluginCallBacksManager::promptReviewDialog() {
    if (MenuManger* mm = MenuManger::instancee) mm->changeState(MenuManger::MenuState::RATE);
    // PromptRateMenu hides the rectangle before raising the event; this second call comes after
    // the menu has changed.
    if (AdController::instance) AdController::instance->HideMRec();
}
