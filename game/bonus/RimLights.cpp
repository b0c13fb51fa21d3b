/*
 * Alternates the colour of even and odd bulbs on a real-time clock. Play starts the clock, Update
 * flips the phase at each step, and ResetAndStop lights all bulbs. The bulb pointers must be set
 * and non-null.
 */
#include "game/bonus/RimLights.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace {
const engine::Color kLit = engine::Color::rgb8(255, 243, 176);
const engine::Color kDim = engine::Color::rgb8(110, 90, 40);
} // namespace

void RimLights::Play() {
    // A repeated Play must not restart the step in progress.
    if (playing_) return;
    playing_ = true;
    clock_ = 0.0f;
    light(phase_);
}

void RimLights::ResetAndStop() {
    playing_ = false;
    phase_ = 0;
    for (engine::Image* b : bulbs) b->color = kLit;
}

void RimLights::Update() {
    if (!playing_) return;
    // Real time: the lights chase at the same pace whatever holds play.
    clock_ += engine::Time::unscaledDeltaTime;
    if (clock_ < stepSeconds) return;
    // Keeps the remainder: at 0.13 s, 0.01 s carries into the next step, so the pace does not
    // drift.
    clock_ -= stepSeconds;
    phase_ ^= 1;
    light(phase_);
}

void RimLights::light(int phase) {
    for (size_t i = 0; i < bulbs.size(); ++i) bulbs[i]->color = static_cast<int>(i % 2) == phase ? kLit : kDim;
}
