/*
 * Holds the odds, the stop angles and the payment of the wheel's prizes. One row ties a share of
 * the draws to a prize and to angles inside its sector, so what the wheel shows and what credit
 * pays come from the same data.
 */
#include "game/bonus/WheelPrizes.h"

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/GameConstants.h"

#include <algorithm>
#include <cmath>

using engine::PlayerPrefs;

// Bounds are cumulative and must rise to 100: the rows win 15, 15, 20, 25, 10 and 15 draws in a
// hundred. Each range less 25 must stay within 30 degrees of row x 60; row 1 gives 40 to 84 around
// 60.
const std::array<WheelPrize, 6>& WheelPrizes::table() {
    static const std::array<WheelPrize, 6> rows{{
        {15, "Keys", 3, "3 x Keys", 0, 50},
        {30, "Plane", 1, "1 x Plane", 65, 110},
        {50, "Coins", 100, "100 Coins", 125, 170},
        {75, "Keys", 1, "1 x Key", 185, 230},
        {85, "HoverBoard", 3, "3 x Cars", 245, 290},
        {100, "Coins", 500, "500 x Coins", 305, 350},
    }};
    return rows;
}

// A draw of 42 passes the bounds 15 and 30 and wins the row below 50, 100 coins.
const WheelPrize& WheelPrizes::forDraw(int r) {
    const int draw = std::clamp(r, 0, 99);
    for (const WheelPrize& p : table())
        if (draw < p.below) return p;
    return table().back();
}

// The wheel turns by n x 360 + angle - 25: sector k sits under the pointer while the wheel
// stands within 30 degrees of k x 60.
int WheelPrizes::sectorAt(float angle) {
    // The second fmod brings negative angles into range: -25 becomes 335, which rounds to 6 and
    // wraps to sector 0.
    const float turned = std::fmod(std::fmod(angle, 360.0f) + 360.0f, 360.0f);
    return static_cast<int>(std::lround(turned / 60.0f)) % 6;
}

std::string WheelPrizes::counterKey(const std::string& rewardType) {
    if (rewardType == "Keys") return "WheelKeys";
    if (rewardType == "Plane") return "WheelPlanes";
    if (rewardType == "HoverBoard") return "WheelHoverBoards";
    return "";
}

int32_t WheelPrizes::count(const std::string& rewardType) {
    const std::string key = counterKey(rewardType);
    // A negative stored count reads as 0.
    return key.empty() ? 0 : std::max(0, PlayerPrefs::GetInt(key, 0));
}

void WheelPrizes::credit(const std::string& rewardType, int32_t reward) {
    if (rewardType == "Coins") {
        GameConstants::saveCoin(reward);
        return;
    }
    const std::string key = counterKey(rewardType);
    if (key.empty()) {
        engine::Log::get("bonus")->error("the wheel has no prize of type '{}'; nothing paid", rewardType);
        return;
    }
    // Starts from count, so a negative stored value does not eat into the prize.
    PlayerPrefs::SetInt(key, GameConstants::addSaturated(count(rewardType), reward));
    PlayerPrefs::Save();
}
