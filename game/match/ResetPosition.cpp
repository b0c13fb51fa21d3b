/*
 * Saves the object's pose on enabling and writes it back on disabling, discarding movement
 * between.
 */
#include "game/match/ResetPosition.h"

#include "engine/core/Transform.h"

void ResetPosition::OnEnable() {
    position = transform().position();
    rotation = transform().rotation();
}

void ResetPosition::OnDisable() {
    transform().setPosition(position);
    transform().setRotation(rotation);
}
