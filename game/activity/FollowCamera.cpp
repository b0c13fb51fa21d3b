/*
 * Keeps a camera at a set distance and height from its target along a stored ground heading. Each
 * late update finds the target, snaps to it if it has changed, and otherwise eases towards its
 * place.
 */
#include "game/activity/FollowCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/activity/ActivityData.h"
#include "game/activity/GamePlayManager.h"

#include <cmath>

namespace {
constexpr float kBelowGround = -0.05f;
} // namespace

// Looked up on each call, so a change of the current level switches the target by itself; null
// when no level or player is set.
engine::Transform* FollowCamera::followed() const {
    if (target) return target;
    const GamePlayManager* gp = GamePlayManager::instance;
    const auto* data = gp && gp->currentLevel ? gp->currentLevel->GetComponent<ActivityData>() : nullptr;
    return data && data->player ? &data->player->transform() : nullptr;
}

// With heading (0, 0, 1) and the target at the origin, the defaults give (0, 2.6, -5.5).
engine::Vector3 FollowCamera::placeFor(const engine::Transform& t) const {
    return t.position() - ahead_ * distance + engine::Vector3::up() * height;
}

void FollowCamera::ResetCamera() {
    engine::Transform* t = followed();
    if (!t) return;
    const engine::Vector3 f = t->forward();
    const engine::Vector3 flat{f.x, 0.0f, f.z};
    // A target facing straight up or down has no ground heading, so the world's forward stands in.
    ahead_ = flat.magnitude() > 1e-4f ? flat.normalized() : engine::Vector3::forward();
    last_ = t;
    transform().setPosition(placeFor(*t));
    transform().LookAt(t->position() + engine::Vector3::up() * lookHeight);
}

void FollowCamera::LateUpdate() {
    engine::Transform* t = followed();
    if (!t) return;
    if (t != last_) ResetCamera();
    // A ball gone through the ground (its collider off once it has hit) is not chased under it.
    if (t->position().y < kBelowGround) return;
    // Exponential easing closes the same share of the gap per second at any frame rate: at
    // smoothing 6, a 0.1 second frame covers about 45%. Unscaled time keeps the camera's pace
    // during slow motion.
    const float k = 1.0f - std::exp(-smoothing * engine::Time::unscaledDeltaTime);
    transform().setPosition(engine::Vector3::Lerp(transform().position(), placeFor(*t), k));
    transform().LookAt(t->position() + engine::Vector3::up() * lookHeight);
}
