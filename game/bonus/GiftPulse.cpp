/*
 * Scales the object by a cosine of unscaled time, so a changed time scale does not alter the
 * breathing.
 */
#include "game/bonus/GiftPulse.h"

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cmath>

void GiftPulse::Update() {
    clock_ += engine::Time::unscaledDeltaTime;
    // Starts at 1, so switching on makes no jump; peaks at 1.08 after 0.45 s.
    const float s = 1.0f + swell * 0.5f * (1.0f - std::cos(2.0f * engine::Mathf::PI * clock_ / period));
    transform().localScale = {s, s, 1.0f};
}

void GiftPulse::OnDisable() {
    clock_ = 0.0f;
    transform().localScale = {1.0f, 1.0f, 1.0f};
}
