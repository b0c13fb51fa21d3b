/*
 * Moves a progress bar towards the next locked bat and ends on an offer or a note. OnEnable makes
 * the first locked bat the current one, adds one to the stored fill and sets the bar's start and
 * target; Update then animates between them. WatchAd requests a video whose reward lands in
 * GaveRewardToUser, which unlocks the current bat, while NoThanks turns the offer down. Both
 * outcomes empty the stored fill. Progress and ownership are kept through GameConstants, so they
 * outlast a single showing.
 */
#include "game/items/ItemFillManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdConstants.h"
#include "game/ads/AdController.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/core/GameConstants.h"
#include "game/core/MenuManger.h"
#include "game/items/ItemSelectionUIManager.h"

#include <cmath>
#include <string>

using engine::GameObject;

namespace {
// Every bat beyond bat 0 is owned once this many are counted.
constexpr int32_t kAllOwned = 6;

void setActive(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

ItemSelectionUIManager* batPanel() {
    MenuManger* mm = MenuManger::instancee;
    return mm && mm->ItemSelectionPanel ? mm->ItemSelectionPanel->GetComponent<ItemSelectionUIManager>() : nullptr;
}
} // namespace

void ItemFillManager::OnEnable() {
    setActive(congratulationsPanel, false);
    setActive(infoPanel, false);
    setActive(useIt, false);
    // Past this count nothing is left to work towards, so the bar stays hidden and filling_ is not
    // started.
    if (GameConstants::getTotalUnlockedBats() > kAllOwned) {
        setActive(simpleIcon, true);
        setActive(batIcon, false);
        setActive(infoPanel, true);
        return;
    }
    GameConstants::unlockItem("Item", 0);
    // The lowest locked index becomes the current bat: with bats 0 and 1 owned, bat 2 is saved.
    // GaveRewardToUser later reads the same value.
    for (int32_t i = 0; i < static_cast<int32_t>(allBats.size()); ++i) {
        if (!GameConstants::isItemUnlock("Item", i)) {
            GameConstants::saveCurrentBat(i);
            break;
        }
    }
    GameConstants::saveBatFill(GameConstants::addSaturated(GameConstants::getBatFill(), 1));
    const int32_t steps = stepsRequiredToFill > 0 ? stepsRequiredToFill : 1;
    const int32_t filled = GameConstants::getBatFill();
    // The bar starts where the previous showing ended. With 4 steps and a fill of 3 it runs from
    // 0.5 to 0.75, and the text reads "75 %" from the start.
    toAmount = static_cast<float>(filled) / static_cast<float>(steps);
    countAmount = static_cast<float>(filled - 1) / static_cast<float>(steps);
    if (currentBat) {
        currentBat->fillAmount = countAmount;
        const int32_t bat = GameConstants::getCurrentBat();
        if (bat >= 0 && bat < static_cast<int32_t>(allBats.size()))
            currentBat->sprite = allBats[static_cast<size_t>(bat)];
    }
    if (percentageText) percentageText->text = std::to_string(std::lround(toAmount * 100.0f)) + " %";
    filling_ = true;
    fillClock_ = 0.0f;
    nextTick_ = fillDelay;
    setActive(simpleIcon, false);
    setActive(batIcon, true);
}

// The result panels freeze play, so the bar fills on real time: after a pause, a step a tick
// until it reaches its target, then the offer or the note.
void ItemFillManager::Update() {
    if (!filling_) return;
    fillClock_ += engine::Time::unscaledDeltaTime;
    // A long frame catches up here: 0.12 s holds two or more 0.05 s ticks. nextTick_ advances by a
    // tick, not to the clock, so no time is lost.
    while (filling_ && fillClock_ >= nextTick_) {
        nextTick_ += fillTick;
        if (toAmount > countAmount) {
            countAmount += fillStep;
            if (currentBat) currentBat->fillAmount = countAmount;
        } else {
            filling_ = false;
            // Repeated adding of 0.01 is inexact in floats, so a full bar is tested with a small
            // margin below 1.
            showOnly(countAmount >= 0.99f ? congratulationsPanel : infoPanel);
        }
    }
}

void ItemFillManager::showOnly(GameObject* panel) {
    for (GameObject* p : {congratulationsPanel, infoPanel, useIt}) setActive(p, p == panel);
}

void ItemFillManager::WatchAd() {
    MenuManger* mm = MenuManger::instancee;
    if (!mm) return;
    mm->REWARDSTATE = MenuManger::REWARD::FREEBATPROGRESS;
    AdConstants::currentState = AdConstants::States::OnRewarded;
    if (AdController* ads = AdController::instance) ads->ChangeState();
}

void ItemFillManager::NoThanks() {
    GameConstants::saveBatFill(0);
    showOnly(infoPanel); // the offer is answered
}

void ItemFillManager::GaveRewardToUser() {
    GameConstants::saveTotalUnlockedBats(GameConstants::addSaturated(GameConstants::getTotalUnlockedBats(), 1));
    showOnly(useIt);
    GameConstants::saveBatFill(0);
    const int32_t bat = GameConstants::getCurrentBat();
    // Must come before ShowItem, which checks ownership to choose between the in-use and the
    // locked view.
    GameConstants::unlockItem("Item", bat);
    if (ItemSelectionUIManager* panel = batPanel()) {
        panel->ShowItem(bat);
        panel->BorderUnlockedItem(bat);
    }
    AnalyticsManager::Instance()->WatchRewardedAd_Event_FirebaseAnalytics("On_FreeBatPopup" + std::to_string(bat));
}

void ItemFillManager::ChangeMaterial() {
    if (ItemSelectionUIManager* panel = batPanel()) {
        // Sets the index directly instead of through ShowItem, so only the material changes here,
        // not the preview or the borders.
        panel->item_Index = GameConstants::getCurrentBat();
        panel->ChangeTexture();
    }
}

void ItemFillManager::wait() { gameObject().SetActive(false); }
