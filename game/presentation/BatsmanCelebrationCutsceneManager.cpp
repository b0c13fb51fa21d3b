/*
 * One random draw on each enable picks the scene: up to 0.5 the first, above that the second.
 */
#include "game/presentation/BatsmanCelebrationCutsceneManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/presentation/CutVariants.h"

void BatsmanCelebrationCutsceneManager::OnEnable() {
    const float r = engine::Random::value();
    CutVariants::showOnly(r <= 0.5f ? cutScene1 : cutScene2, {cutScene1, cutScene2});
}
