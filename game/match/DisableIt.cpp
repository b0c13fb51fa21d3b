#include "game/match/DisableIt.h"

#include "engine/core/GameObject.h"

void DisableIt::OnEnable() {
    CancelInvoke(&DisableIt::disable); // a new showing starts its own count
    Invoke(&DisableIt::disable, timeToDisable);
}

void DisableIt::disable() { gameObject().SetActive(false); }
