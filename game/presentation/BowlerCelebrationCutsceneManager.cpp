/*
 * One draw on each enable picks the scene: r = 0.2 gives the first, 0.5 the second and 0.8 the
 * third.
 */
#include "game/presentation/BowlerCelebrationCutsceneManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/presentation/CutVariants.h"

void BowlerCelebrationCutsceneManager::OnEnable() {
    const float r = engine::Random::value();
    engine::GameObject* chosen = r <= 0.23f ? cutScene1 : r <= 0.66f ? cutScene2 : cutScene3;
    CutVariants::showOnly(chosen, {cutScene1, cutScene2, cutScene3});
}
