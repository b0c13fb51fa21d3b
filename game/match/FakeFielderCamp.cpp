/*
 * Moves the camera over the ground towards its target: a gap of 8 becomes 4, then 2.
 */
#include "game/match/FakeFielderCamp.h"

#include "engine/core/GameObject.h"

void FakeFielderCamp::FixedUpdate() {
    if (!target) return;
    const engine::Vector3 own = transform().position();
    const engine::Vector3 at = target->transform().position();
    transform().setPosition(engine::Vector3::Lerp(own, engine::Vector3(at.x, own.y, at.z), 0.5f));
}
