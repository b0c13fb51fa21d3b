/*
 * Ties z to the target, while the x and y offsets add up per frame, not per second.
 */
#include "game/presentation/MoveWithMe.h"

#include "engine/core/GameObject.h"

void MoveWithMe::Update() {
    if (!target) return;
    const engine::Vector3 own = transform().position();
    transform().setPosition({own.x + offset_x, own.y + offset_y, target->transform().position().z + offset_z});
}
