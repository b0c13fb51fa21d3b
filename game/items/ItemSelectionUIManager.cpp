/*
 * Lists the bats, previews the selected one and lets the player obtain it with coins or a video.
 * Awake wires the buttons and fills the list; each OnEnable redraws it from the stored ownership.
 * A tap runs ShowItem, which moves item_Index and hands over to refreshSingle, where an owned bat
 * is put on the material and a locked one gets the buy and video buttons. Buying and the video
 * reward both store the unlock first and then go through ShowItem again, so the panel redraws by
 * the same path.
 */
#include "game/items/ItemSelectionUIManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TimeScale.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdConstants.h"
#include "game/ads/AdController.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/core/GameConstants.h"
#include "game/core/MenuManger.h"

#include <string>

using engine::GameObject;
using engine::PlayerPrefs;

namespace {
auto& log() {
    static auto logger = engine::Log::get("items");
    return logger;
}

std::string itemKey(int32_t i) { return "Item" + std::to_string(i); }
bool owned(int32_t i) { return GameConstants::isItemUnlock("Item", i); }

void setActive(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

void setSprite(engine::Image* image, const std::shared_ptr<engine::Texture>& sprite) {
    if (image) image->sprite = sprite;
}

void countUnlockedBat() {
    GameConstants::saveTotalUnlockedBats(GameConstants::addSaturated(GameConstants::getTotalUnlockedBats(), 1));
}
} // namespace

void ItemSelectionUIManager::Awake() {
    AssignMethods();
    OnValidate11();
    ResetUIList(true);
}

void ItemSelectionUIManager::OnEnable() {
    // Drawn over whatever it opens from: the main menu or the match's HUD.
    transform().SetAsLastSibling();
    // Gives every bat after 0 a stored value, locked by default, without touching one that is
    // already there.
    for (int32_t i = 1; i < static_cast<int32_t>(allButtons.size()); ++i)
        if (!PlayerPrefs::HasKey(itemKey(i))) PlayerPrefs::SetInt(itemKey(i), 0);
    GameConstants::unlockItem("Item", 0);
    // Bats may have been won elsewhere since the last showing (the bar, the all-bats video).
    ResetUIList(false);
    // ResetUIList(false) has just cleared every border. If the bat on show is locked, the border
    // goes to the last owned one instead, as that is the bat still in use.
    setActive(part(owned(item_Index) ? item_Index : previous_item_Index, 1), true);
    showCoins();
    showPreview();
    refreshSingle();
}

void ItemSelectionUIManager::showPreview() {
    const ItemInfo* bat = info(item_Index);
    if (!bat) return;
    setSprite(imageToShow, bat->item_Sprite);
    if (nameText) nameText->text = bat->item_Name;
}

void ItemSelectionUIManager::showCoins() {
    if (coinText) coinText->text = std::to_string(GameConstants::getCoin());
}

// The range check for the bat on show: an index outside itemInfo is logged and gives null, and
// callers then leave the panel as it is.
const ItemSelectionUIManager::ItemInfo* ItemSelectionUIManager::info(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(itemInfo.size())) {
        log()->error("bat {} is not among the {} bats of the panel", index, itemInfo.size());
        return nullptr;
    }
    return &itemInfo[static_cast<size_t>(index)];
}

// Returns null for a missing button or child, which setActive accepts, so callers can pass the
// result straight on. Children are found by position, so reordering them in the layout breaks the
// border and the lock.
GameObject* ItemSelectionUIManager::part(int32_t button, int child) const {
    if (button < 0 || button >= static_cast<int32_t>(allButtons.size())) return nullptr;
    engine::Transform& t = allButtons[static_cast<size_t>(button)]->transform();
    return t.childCount() > child ? &t.GetChild(child)->gameObject() : nullptr;
}

// Handlers are appended, not replaced, so a second call would make each tap act twice. Awake is
// the one caller here.
void ItemSelectionUIManager::AssignMethods() {
    if (buyButton) buyButton->onClick.push_back([this] { BuyButtonPressed(); });
    if (watchAdButton) watchAdButton->onClick.push_back([this] { WatchAd(); });
    for (size_t i = 0; i < allButtons.size(); ++i)
        allButtons[i]->onClick.push_back([this, i] { ShowItem(static_cast<int32_t>(i)); });
}

void ItemSelectionUIManager::OnValidate11() {
    // Stops at the shorter of the two lists, so a button without bat data keeps its authored
    // picture and price.
    for (size_t i = 0; i < allButtons.size() && i < itemInfo.size(); ++i) {
        GameObject* holder = part(static_cast<int32_t>(i), 0);
        if (!holder) continue;
        setSprite(holder->GetComponent<engine::Image>(), itemInfo[i].item_Sprite);
        if (auto* price = holder->GetComponentInChildren<engine::Text>(true))
            price->text = std::to_string(itemInfo[i].item_Price);
    }
}

// Background and lock of button `index` for an owned or a locked bat.
void ItemSelectionUIManager::showState(int32_t index, bool isOwned) {
    if (index < 0 || index >= static_cast<int32_t>(allButtons.size())) return;
    setSprite(allButtons[static_cast<size_t>(index)]->gameObject().GetComponent<engine::Image>(),
              isOwned ? unlockedSprite : lockedSprite);
    setActive(part(index, 2), !isOwned);
}

// Redraws background and lock for every button and clears all borders. With full set, bat 0 gets
// the border back; otherwise the caller has to place it, as OnEnable does.
void ItemSelectionUIManager::ResetUIList(bool full) {
    for (int32_t i = 0; i < static_cast<int32_t>(allButtons.size()); ++i) {
        showState(i, owned(i));
        setActive(part(i, 1), false);
    }
    if (full) setActive(part(0, 1), true);
}

void ItemSelectionUIManager::ShowItem(int32_t index) {
    const ItemInfo* bat = info(index);
    if (!bat) return;
    // Must run before item_Index changes. From owned bat 0, a tap on locked bat 3 stores 0 as
    // previous; a further tap on bat 4 keeps 0, because 3 is not owned. If 4 is owned, the border
    // then moves from 0 to 4.
    if (owned(item_Index)) previous_item_Index = item_Index;
    item_Index = index;
    showPreview();
    refreshSingle();
}

void ItemSelectionUIManager::refreshSingle() {
    const ItemInfo* bat = info(item_Index);
    if (!bat) return;
    // A locked bat is only previewed: returning before ChangeTexture leaves the last owned bat on
    // the material, and its border stays where it is.
    if (!owned(item_Index)) {
        setActive(watchAdButton ? &watchAdButton->gameObject() : nullptr, true);
        setActive(buyButton ? &buyButton->gameObject() : nullptr, true);
        showState(item_Index, false);
        setActive(part(item_Index, 1), false);
        if (buyButton)
            if (auto* label = buyButton->gameObject().GetComponentInChildren<engine::Text>(true))
                label->text = std::to_string(bat->item_Price);
        return;
    }
    ChangeTexture();
    setActive(watchAdButton ? &watchAdButton->gameObject() : nullptr, false);
    setActive(buyButton ? &buyButton->gameObject() : nullptr, false);
    showState(item_Index, true);
    setActive(part(item_Index, 1), true);
    // When the same bat is shown again both indexes can be equal; without this test the border
    // just switched on would go off again.
    if (previous_item_Index != item_Index) setActive(part(previous_item_Index, 1), false);
}

void ItemSelectionUIManager::ChangeTexture() {
    const ItemInfo* bat = info(item_Index);
    // The material is shared, so changing its texture here reaches everything drawn with it.
    if (!bat || !item_Material) return;
    item_Material->mainTexture = bat->item_Texture;
}

// Walks every button, so exactly one border can remain whatever was lit before; an index outside
// the list clears them all.
void ItemSelectionUIManager::BorderUnlockedItem(int32_t index) {
    for (int32_t i = 0; i < static_cast<int32_t>(allButtons.size()); ++i) setActive(part(i, 1), i == index);
}

void ItemSelectionUIManager::BuyButtonPressed() {
    const ItemInfo* bat = info(item_Index);
    if (!bat) return;
    // info() has already ruled out a negative index, so only the upper end is tested. A bat
    // without an entry here needs no balance. This figure decides whether the purchase may go
    // ahead; the amount deducted is item_Price.
    const int32_t needed =
        item_Index < static_cast<int32_t>(priceOfItems.size()) ? priceOfItems[static_cast<size_t>(item_Index)] : 0;
    // Too few coins spends nothing and opens the video offer with this bat's picture instead.
    if (GameConstants::getCoin() < needed) {
        setSprite(imageToShowOnWatchAdPanel, bat->item_Sprite);
        setActive(watchAdPanel, true);
        if (AdController* ads = AdController::instance) ads->showNativeBannerAd();
        return;
    }
    GameConstants::saveCoin(-bat->item_Price);
    // The unlock is stored before ShowItem, whose refreshSingle would otherwise draw the bat as
    // still locked.
    GameConstants::unlockItem("Item", item_Index);
    ChangeTexture();
    ShowItem(item_Index);
    countUnlockedBat();
    GameConstants::saveCurrentBat(item_Index);
    showCoins();
}

void ItemSelectionUIManager::WatchAd() {
    MenuManger* mm = MenuManger::instancee;
    if (!mm) return;
    // The reward kind and the ad state are both set before ChangeState, which takes no arguments
    // and so cannot be told them directly.
    mm->REWARDSTATE = MenuManger::REWARD::FREEBAT;
    if (const ItemInfo* bat = info(item_Index)) setSprite(imageToShowOnWatchAdPanel, bat->item_Sprite);
    AdConstants::currentState = AdConstants::States::OnRewarded;
    if (AdController* ads = AdController::instance) ads->ChangeState();
}

void ItemSelectionUIManager::GaveRewardToUser() {
    GameConstants::saveCurrentBat(item_Index);
    countUnlockedBat();
    setActive(watchAdPanel, false);
    GameConstants::unlockItem("Item", item_Index);
    ChangeTexture();
    ShowItem(item_Index);
    AnalyticsManager::Instance()->WatchRewardedAd_Event_FirebaseAnalytics("On_FreeBat" + std::to_string(item_Index));
}

void ItemSelectionUIManager::CloseWatchAdPanel() {
    setActive(watchAdPanel, false);
    if (AdController* ads = AdController::instance) ads->HideMRec();
}

void ItemSelectionUIManager::Close() {
    CloseWatchAdPanel();
    gameObject().SetActive(false);
    TimeScaleSetter(1.0f);
}

void ItemSelectionUIManager::TimeScaleSetter(float time) {
    // Full speed releases the panel's own hold rather than setting a speed; any lower value takes
    // the hold at that scale.
    if (time >= 1.0f)
        engine::TimeScale::release(engine::TimeHold::ItemPanel);
    else
        engine::TimeScale::hold(engine::TimeHold::ItemPanel, time);
}
