/*
 * Eases the object by a clamped fraction of the gap: at 0.125, 8 units become 7, then 6.125.
 */
#include "game/match/SmoothFollow.h"

#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"

void SmoothFollow::FixedUpdate() {
    if (!target) return;
    const engine::Vector3 from = transform().position();
    const engine::Vector3 desired = target->position() + offset;
    transform().setPosition(from + (desired - from) * engine::Mathf::Clamp01(smoothSpeed));
    transform().LookAt(*target);
}
