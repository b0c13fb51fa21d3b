/*
 * Faces the target each frame and keeps its rotation without one.
 */
#include "game/match/SimpleLookAT.h"

#include "engine/core/Transform.h"

void SimpleLookAT::Update() {
    if (target) transform().LookAt(*target);
}
