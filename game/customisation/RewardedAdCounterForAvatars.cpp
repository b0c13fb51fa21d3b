/*
 * Counts rewarded videos separately for each avatar and unlocks the avatar whose count reaches its
 * requirement. Two indices drive it: avatarOnShow follows the panel and selects the label, while
 * index_ holds the avatar the video was started for. WatchRewardedAd copies the first into the
 * second, and GaveRewardToUser later counts on that copy, so it relies on WatchRewardedAd having
 * run before it.
 */
#include "game/customisation/RewardedAdCounterForAvatars.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/ads/AdController.h"
#include "game/career/avatars/AvatarSelection.h"
#include "game/core/GameConstants.h"
#include "game/core/MenuManger.h"

using engine::PlayerPrefs;

namespace {
std::string countKey(int32_t avatar) { return "RewardForAvatars" + std::to_string(avatar); }
} // namespace

void RewardedAdCounterForAvatars::Awake() {
    instance = this;
    exposeMessage("WatchRewardedAd", [this] { WatchRewardedAd(); });
}

void RewardedAdCounterForAvatars::OnDestroy() {
    // A newer counter may have taken over instance in its Awake; only the current holder clears
    // it.
    if (instance == this) instance = nullptr;
}

void RewardedAdCounterForAvatars::Start() {
    for (size_t a = 0; a < rewardsIndex.size(); ++a)
        if (!PlayerPrefs::HasKey(countKey(static_cast<int32_t>(a))))
            PlayerPrefs::SetInt(countKey(static_cast<int32_t>(a)), 0);
    const auto at = static_cast<size_t>(index_);
    if (at < rewardsIndex.size() && PlayerPrefs::GetInt(countKey(index_)) == rewardsIndex[at])
        gameObject().SetActive(false);
    ShowValues();
}

void RewardedAdCounterForAvatars::WatchRewardedAd() {
    if (MenuManger* mm = MenuManger::instancee) mm->REWARDSTATE = MenuManger::REWARD::AVATAR;
    // Fixed here so that paging to another avatar before the reward arrives does not move the
    // video to that one.
    index_ = avatarOnShow;
    AdConstants::currentState = AdConstants::States::OnRewarded;
    if (AdController* ads = AdController::instance) ads->ChangeState();
}

void RewardedAdCounterForAvatars::GaveRewardToUser() {
    const auto at = static_cast<size_t>(index_);
    if (at >= rewardsIndex.size()) {
        engine::Log::get("ads")->error("avatar counter: avatar {} has no required count", index_);
        return;
    }
    const int32_t now = PlayerPrefs::GetInt(countKey(index_)) + 1;
    PlayerPrefs::SetInt(countKey(index_), now);
    // With 3 videos required, the count going from 2 to 3 unlocks; a later video stores 4 and does
    // not unlock again.
    if (now == rewardsIndex[at]) {
        GameConstants::unlockItem("Avatar", index_);
        MenuManger* mm = MenuManger::instancee;
        if (auto* panel =
                mm && mm->avatarSelectionPanel ? mm->avatarSelectionPanel->GetComponent<AvatarSelection>() : nullptr) {
            panel->SetInitialValues();
            panel->ShowPic(index_);
        }
    }
    ShowValues();
}

void RewardedAdCounterForAvatars::ShowValues() {
    const auto a = static_cast<size_t>(avatarOnShow);
    if (a < counterTxt.size() && a < rewardsIndex.size() && counterTxt[a])
        counterTxt[a]->text =
            std::to_string(PlayerPrefs::GetInt(countKey(avatarOnShow))) + "/" + std::to_string(rewardsIndex[a]);
}
