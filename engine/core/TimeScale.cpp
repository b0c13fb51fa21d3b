/*
 * Turns the stack of hold requests into Time::timeScale: each change edits requests_ and then
 * calls apply(), which writes the scale of the last entry.
 */
#include "engine/core/TimeScale.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void TimeScale::hold(TimeHold reason, float scale) {
    // Erased before the push, so requests_ keeps one entry per reason and a repeated hold replaces
    // its old scale.
    std::erase_if(requests_, [reason](const Request& r) { return r.reason == reason; });
    requests_.push_back({reason, scale});
    apply();
}

void TimeScale::release(TimeHold reason) {
    std::erase_if(requests_, [reason](const Request& r) { return r.reason == reason; });
    apply();
}

void TimeScale::resumePlay() {
    requests_.clear();
    apply();
}

bool TimeScale::holds(TimeHold reason) {
    return std::any_of(requests_.begin(), requests_.end(), [reason](const Request& r) { return r.reason == reason; });
}

float TimeScale::effective() { return requests_.empty() ? 1.0f : requests_.back().scale; }

void TimeScale::apply() { Time::timeScale = effective(); }

} // namespace engine
