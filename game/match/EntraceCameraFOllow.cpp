/*
 * Turns the camera to its target every frame; without a target its rotation stays.
 */
#include "game/match/EntraceCameraFOllow.h"

#include "engine/core/Transform.h"

void EntraceCameraFOllow::Update() {
    if (target) transform().LookAt(*target);
}
