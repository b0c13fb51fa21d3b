/*
 * Estimates the time to contact from the ball's current speed and the pace learnt at earlier
 * bounces. release resets the flight but keeps pace_, watch then follows each frame's velocity,
 * and secondsTo uses both.
 */
#include "game/autoplay/SwingTimer.h"

#include <cmath>

void SwingTimer::release(int kind, float pitchZ) {
    kind_ = kind;
    pitchZ_ = pitchZ;
    bounced_ = falling_ = false;
    approachSpeed_ = 0.0f;
}

void SwingTimer::watch(const engine::Vector3& velocity) {
    if (bounced_) return;
    if (velocity.y < 0.0f) {
        falling_ = true;
        // Overwritten on every falling frame, so it ends as the last speed before the bounce.
        approachSpeed_ = -velocity.z;
        return;
    }
    // Coming down, then going up again: it has pitched.
    if (falling_ && approachSpeed_ > 0.0f && -velocity.z > 0.0f) {
        // 20 before and 15 after stores 0.75, replacing the older value. Both speeds are positive
        // here, so secondsTo can divide by the result.
        pace_[kind_] = -velocity.z / approachSpeed_;
        bounced_ = true;
    }
}

std::optional<float> SwingTimer::secondsTo(float contactZ, const engine::Vector3& position,
                                           const engine::Vector3& velocity) const {
    const float speed = -velocity.z;
    if (speed <= 0.0f || position.z <= contactZ) return std::nullopt;
    // One speed covers the rest when the bounce is behind the ball or lies beyond the contact
    // point.
    if (bounced_ || position.z <= pitchZ_ || pitchZ_ <= contactZ) return (position.z - contactZ) / speed;
    const float toPitch = (position.z - pitchZ_) / speed;
    // With 10 m to the pitch, 5 m beyond, speed 20 and pace 0.5: 0.5 s + 5 / 10 s = 1 s.
    return toPitch + (pitchZ_ - contactZ) / (speed * paceOffPitch(kind_));
}

float SwingTimer::paceOffPitch(int kind) const {
    const auto it = pace_.find(kind);
    return it == pace_.end() ? 1.0f : it->second;
}
