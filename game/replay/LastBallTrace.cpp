/*
 * Stores a ball's path as positions on a growing time scale and blends between neighbours to give
 * its place at any moment.
 */
#include "game/replay/LastBallTrace.h"

#include <algorithm>

void LastBallTrace::add(const engine::Vector3& position, float deltaTime) {
    if (!samples_.empty() && deltaTime <= 0.0f) return;
    samples_.push_back({position, samples_.empty() ? 0.0f : samples_.back().seconds + deltaTime});
}

engine::Vector3 LastBallTrace::at(float seconds) const {
    if (samples_.empty()) return engine::Vector3::zero();
    auto later = std::upper_bound(samples_.begin(), samples_.end(), seconds,
                                  [](float s, const Sample& sample) { return s < sample.seconds; });
    if (later == samples_.begin()) return samples_.front().position;
    if (later == samples_.end()) return samples_.back().position;
    const Sample& a = *(later - 1);
    const Sample& b = *later;
    // upper_bound picked b strictly later than `seconds`, so the divisor is above zero: samples at
    // 0.02 and 0.04 asked for 0.03 give t = 0.5.
    const float t = (seconds - a.seconds) / (b.seconds - a.seconds);
    return a.position + (b.position - a.position) * t;
}
