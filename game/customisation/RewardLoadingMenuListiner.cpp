/*
 * Waits for the first of three events: a loaded video, a failed load or the timeout. OnEnable
 * subscribes to the controller and starts the timer, and isCalled lets only the first event act. A
 * loaded or failed result removes the overlay after a short delay, the timeout at once.
 */
#include "game/customisation/RewardLoadingMenuListiner.h"

#include "engine/core/GameObject.h"
#include "game/ads/AdConstants.h"
#include "game/ads/AdController.h"
#include "game/ads/PluginCallBacksManager.h"

namespace {
void showNoVideoDialog() {
    if (PluginCallBacksManager* router = PluginCallBacksManager::instance) router->NoRewardedVideo();
}
} // namespace

void RewardLoadingMenuListiner::Awake() { instance = this; }

void RewardLoadingMenuListiner::OnEnable() {
    loadedHandler_ = AdController::rewardedAdLoadMethod.add([this] { onReweardedAdLoaded(); });
    failedHandler_ = AdController::rewardedAdLoadFailedMethod.add([this] { failedToLoad(); });
    waiting_ = StartCoroutine(waitForNews());
}

void RewardLoadingMenuListiner::OnDisable() {
    // The handlers capture this, so they must not stay registered once the overlay is gone.
    AdController::rewardedAdLoadMethod.remove(loadedHandler_);
    AdController::rewardedAdLoadFailedMethod.remove(failedHandler_);
}

void RewardLoadingMenuListiner::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void RewardLoadingMenuListiner::onReweardedAdLoaded() {
    if (isCalled) return;
    // Set before ChangeState so that a further report arriving during that call is ignored.
    isCalled = true;
    AdConstants::currentState = AdConstants::States::OnRewarded;
    if (AdController* ads = AdController::instance) ads->ChangeState();
    StartCoroutine(removeSoon());
}

void RewardLoadingMenuListiner::failedToLoad() {
    if (isCalled) return;
    isCalled = true;
    showNoVideoDialog();
    StartCoroutine(removeSoon());
}

void RewardLoadingMenuListiner::destroyMe() { engine::GameObject::Destroy(&gameObject()); }

engine::Routine RewardLoadingMenuListiner::waitForNews() {
    co_await engine::WaitForSecondsRealtime(kWaitSeconds);
    // A result that came during the wait has already started removeSoon, so the timer leaves the
    // removal to it.
    if (isCalled) co_return;
    isCalled = true;
    showNoVideoDialog();
    destroyMe();
}

engine::Routine RewardLoadingMenuListiner::removeSoon() {
    co_await engine::WaitForSecondsRealtime(kRemoveAfterSeconds);
    destroyMe();
}
