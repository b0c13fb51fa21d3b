/*
 * Keeps stored video counts and pays an unlock-all reward when a count reaches its requirement.
 * WatchRewardedAd only records which reward is wanted and starts the ad change; counting waits for
 * a GaveRewardToUser call, which goes through countVideo and then refreshes the labels. Counts
 * live in PlayerPrefs, so progress outlasts the object, while live_ holds the counters between
 * Awake and OnDestroy so that firstActive can search them.
 */
#include "game/customisation/RewardedAdCounter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/ads/AdController.h"
#include "game/career/stadiums/EnvironmentSelection.h"
#include "game/core/GameConstants.h"
#include "game/core/MenuManger.h"

#include <algorithm>

using engine::PlayerPrefs;

namespace {
constexpr int32_t kStadiums = 4, kKits = 11;
}

void RewardedAdCounter::Awake() {
    live_.push_back(this);
    exposeMessage("WatchRewardedAd", [this] { WatchRewardedAd(); });
}

// Without the erase, firstActive would call gameObject() through a pointer to a destroyed counter.
void RewardedAdCounter::OnDestroy() { std::erase(live_, this); }

void RewardedAdCounter::Start() {
    for (size_t i = 0; i < rewardsIndex.size(); ++i) {
        const std::string key = prefName + std::to_string(i);
        if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetInt(key, 0);
    }
    // A negative index_ turns into a huge size_t, so the one bounds check covers both ends.
    const auto at = static_cast<size_t>(index_);
    if (at < rewardsIndex.size() && count(at) == rewardsIndex[at]) gameObject().SetActive(false);
    ShowValues();
}

int32_t RewardedAdCounter::count(size_t i) const { return PlayerPrefs::GetInt(prefName + std::to_string(i), 0); }

void RewardedAdCounter::WatchRewardedAd() {
    using R = MenuManger::REWARD;
    if (MenuManger* mm = MenuManger::instancee) {
        // A later flag overrides an earlier one.
        if (isStadiumsUnlock) mm->REWARDSTATE = R::ALLSTADIUMS;
        if (isKitsUnlock) mm->REWARDSTATE = R::KITSUNLOCK;
        if (isLevelUnlock) mm->REWARDSTATE = R::ALLLEVEL;
    }
    // ChangeState takes no argument, so the reward and ad states must be in place before the call.
    AdConstants::currentState = AdConstants::States::OnRewarded;
    if (AdController* ads = AdController::instance) ads->ChangeState();
}

bool RewardedAdCounter::countVideo() {
    const auto at = static_cast<size_t>(index_);
    if (at >= rewardsIndex.size()) {
        engine::Log::get("ads")->error("rewarded counter '{}': index_ {} has no required count", prefName, index_);
        return false;
    }
    const int32_t now = count(at) + 1;
    PlayerPrefs::SetInt(prefName + std::to_string(at), now);
    // Equality makes the reward come once: with 3 required, the stored count going from 2 to 3
    // returns true, while 1 to 2 or 3 to 4 returns false.
    if (now != rewardsIndex[at]) return false;
    gameObject().SetActive(false);
    return true;
}

void RewardedAdCounter::GaveRewardToUser1() {
    if (countVideo()) {
        for (int32_t i = 0; i < kStadiums; ++i) {
            GameConstants::unlockItem("STADIUM", i);
            GameConstants::unlockItem("Environment", i);
        }
        MenuManger* mm = MenuManger::instancee;
        // The menu or its panel may be absent; the unlocks above are already made by then, and
        // only the list's restart is skipped.
        if (auto* list = mm && mm->EnrSelectionPanel
                             ? mm->EnrSelectionPanel->GetComponentInChildren<EnvironmentSelection>(true)
                             : nullptr)
            list->start();
    }
    ShowValues();
}

void RewardedAdCounter::GaveRewardToUser3() {
    if (countVideo()) {
        for (int32_t i = 0; i < kKits; ++i) GameConstants::unlockItem("KIT", i);
        if (MenuManger* mm = MenuManger::instancee) mm->changeState(MenuManger::MenuState::KITSELECTION);
    }
    ShowValues();
}

void RewardedAdCounter::ShowValues() {
    for (size_t i = 0; i < counterTxt.size() && i < rewardsIndex.size(); ++i)
        if (counterTxt[i]) counterTxt[i]->text = std::to_string(count(i)) + "/" + std::to_string(rewardsIndex[i]);
}

RewardedAdCounter* RewardedAdCounter::firstActive() {
    auto it = std::find_if(live_.begin(), live_.end(),
                           [](RewardedAdCounter* c) { return c->gameObject().activeInHierarchy(); });
    return it == live_.end() ? nullptr : *it;
}
