/*
 * Each enabling switches the three figures' animators off and schedules resume to switch them on
 * again after holdSeconds; a figure that is unset or has no animator is skipped.
 */
#include "game/presentation/TossCutsceneManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"

void TossCutsceneManager::OnEnable() {
    setAnimating(false);
    Invoke(&TossCutsceneManager::resume, holdSeconds);
}

void TossCutsceneManager::resume() { setAnimating(true); }

void TossCutsceneManager::setAnimating(bool on) {
    for (engine::GameObject* figure : {umpireCharacter, playerTossCharacter, playerIdleCharacter})
        if (figure)
            if (auto* animator = figure->GetComponent<engine::Animator>()) animator->setEnabled(on);
}
