/*
 * Zeroes the boundary count on enabling, but only when it equals boundaryCount_Ad.
 */
#include "game/ads/RateUsManager.h"

#include "game/core/GameConstants.h"

void RateUsManager::OnEnable() {
    if (GameConstants::boundaryCount == GameConstants::boundaryCount_Ad) GameConstants::boundaryCount = 0;
}
