#include "game/menu/LoadSceneManager.h"

#include "engine/core/SceneManager.h"

void LoadSceneManager::Start() { Invoke(&LoadSceneManager::loadNow, delay); }

void LoadSceneManager::loadNow() {
    if (loading_) return;
    loading_ = true;
    CancelInvoke();
    engine::SceneManager::LoadSceneAsync(sceneName);
}
