#include "game/match/CameraFollow.h"

#include "engine/core/Transform.h"
#include "game/presentation/CutManager.h"

void CameraFollow::Update() {
    // A cut-scene owns the picture while it plays.
    if (CutManager* cuts = CutManager::instance; cuts && cuts->state != CutManager::CutState::OFF) return;
    if (!target) return;
    transform().setPosition({lineX + offset.x, baseY + offset.y, target->position().z + offset.z});
}
