/*
 * Scales the button by a sine of unscaled time, starting from the resting scale on enable and
 * returning to it on disable.
 */
#include "game/menu/ModeButtonPulse.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <cmath>
#include <numbers>

void ModeButtonPulse::OnEnable() {
    rest_ = transform().localScale;
    startedAt_ = engine::Time::unscaledTime;
}

void ModeButtonPulse::OnDisable() { transform().localScale = rest_; }

void ModeButtonPulse::Update() {
    const double phase = (engine::Time::unscaledTime - startedAt_) / period;
    // An amplitude of 0.06 gives factors from 0.94 to 1.06.
    const float k = 1.0f + amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * phase));
    transform().localScale = {rest_.x * k, rest_.y * k, rest_.z};
}
