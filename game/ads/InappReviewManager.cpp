/*
 * Asks the store service for a review from a coroutine, after a short wait.
 */
#include "game/ads/InappReviewManager.h"

#include "engine/services/Services.h"

void InappReviewManager::showRateMenu() { StartCoroutine(review()); }

engine::Routine InappReviewManager::review() {
    // Real time, so a stopped time scale does not hold it up.
    co_await engine::WaitForSecondsRealtime(0.1f);
    engine::Services::store().requestReview();
}
