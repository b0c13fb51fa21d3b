/*
 * Switches the plate, when set, on and off with this component.
 */
#include "game/presentation/CaptionBackdrop.h"

#include "engine/core/GameObject.h"

void CaptionBackdrop::OnEnable() {
    if (plate) plate->SetActive(true);
}

void CaptionBackdrop::OnDisable() {
    if (plate) plate->SetActive(false);
}
