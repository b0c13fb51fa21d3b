/*
 * Calls the batsman's reset() on updates past 0.9 of a stroke, so it can repeat until the state
 * changes.
 */
#include "game/match/SMB.h"

#include "engine/animation/Animator.h"
#include "game/match/GameManager.h"
#include "game/match/Player.h"

void SMB::OnStateUpdate(engine::Animator& animator, const std::string& stateName) {
    if (stateName == "idle" || animator.normalizedTime() <= 0.9f) return;
    if (GameManager* gm = GameManager::instance; gm && gm->BatScript) gm->BatScript->reset();
}
