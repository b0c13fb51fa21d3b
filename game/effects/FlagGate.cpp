/*
 * Reports one flag to its counter; taken_ is set on the first matching touch and later ones are
 * ignored.
 */
#include "game/effects/FlagGate.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/effects/FlagCounter.h"

void FlagGate::OnTriggerEnter(engine::Collider& other) {
    if (taken_ || !other.gameObject().CompareTag(takenBy)) return;
    taken_ = true;
    if (cloth) cloth->SetActive(false);
    if (counter) counter->updateFlagCounter();
}
