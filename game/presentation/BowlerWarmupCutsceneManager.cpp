/*
 * Each enable draws a number and shows the first scene below 0.2, the second otherwise; the
 * PlayCutScene message registered in Awake switches the players' Animator on.
 */
#include "game/presentation/BowlerWarmupCutsceneManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/presentation/CutVariants.h"

void BowlerWarmupCutsceneManager::Awake() {
    exposeMessage("PlayCutScene", [this] { PlayCutScene(); });
}

void BowlerWarmupCutsceneManager::OnEnable() {
    const float r = engine::Random::value();
    CutVariants::showOnly(r < 0.2f ? cutScene1 : cutScene2, {cutScene1, cutScene2});
}

void BowlerWarmupCutsceneManager::PlayCutScene() {
    if (Players) Players->setEnabled(true);
}
