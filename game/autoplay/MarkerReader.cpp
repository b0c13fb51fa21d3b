/*
 * Reads the pitch marker as a player sees it, then works back to the deliveries that could have
 * placed it. look takes the position and picture; candidates matches them against the delivery
 * table and may return several types or none.
 */
#include "game/autoplay/MarkerReader.h"

#include "engine/core/GameObject.h"
#include "game/match/Hint.h"

#include <algorithm>
#include <cmath>
#include <utility>

std::optional<MarkerReader::Sight> MarkerReader::look(const Hint& hint) {
    if (!hint.gameObject().activeInHierarchy()) return std::nullopt;
    Sight s;
    const engine::Vector3 at = hint.transform().position();
    s.x = at.x;
    s.z = at.z;
    engine::GameObject* const pictures[5] = {hint.arrow1, hint.arrow2, hint.arrow3, hint.arrow4, hint.arrow5};
    // With several pictures active, the last one wins.
    for (int i = 0; i < 5; ++i)
        if (pictures[i] && pictures[i]->activeSelf()) s.picture = i + 1;
    return s;
}

std::vector<BallThrowPower> MarkerReader::candidates(const Sight& sight) {
    std::vector<std::pair<float, BallThrowPower>> near;
    // The loop relies on WIDE having the highest value of the types to be considered.
    for (int t = 0; t <= static_cast<int>(BallThrowPower::WIDE); ++t) {
        const auto type = static_cast<BallThrowPower>(t);
        const DeliveryTable::Marker spot = DeliveryTable::markerFor(type);
        if (spot.picture != sight.picture) continue;
        const float d = std::hypot(spot.x - sight.x, spot.z - sight.z);
        if (d <= tolerance) near.emplace_back(d, type);
    }
    // Nearest first, since the bot logs the front entry as the kind; equal distances keep enum
    // order.
    std::stable_sort(near.begin(), near.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<BallThrowPower> out;
    for (const auto& [d, type] : near) out.push_back(type);
    return out;
}
