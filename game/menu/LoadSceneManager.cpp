/*
 * Starts a single scene load, by timer or by an earlier loadNow call; whichever comes first sets
 * loading_ and cancels the pending timers, so later calls do nothing.
 */
#include "game/menu/LoadSceneManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

void LoadSceneManager::Start() {
    Invoke(&LoadSceneManager::loadNow, delay);
    if (indicatorDelay >= 0.0f && indicatorDelay < delay) Invoke(&LoadSceneManager::showIndicator, indicatorDelay);
}

void LoadSceneManager::showIndicator() {
    if (indicator) indicator->SetActive(true);
}

void LoadSceneManager::loadNow() {
    if (loading_) return;
    loading_ = true;
    CancelInvoke();
    showIndicator();
    engine::SceneManager::LoadSceneAsync(sceneName);
}
