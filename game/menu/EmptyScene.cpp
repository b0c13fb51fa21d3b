/*
 * Schedules one asynchronous load of the active scene's build index plus one.
 */
#include "game/menu/EmptyScene.h"

#include "engine/core/SceneManager.h"

void EmptyScene::Start() { Invoke(&EmptyScene::loadNext, 3.0f); }

void EmptyScene::loadNext() {
    engine::SceneManager::LoadSceneAsync(engine::SceneManager::GetActiveScene().buildIndex + 1);
}
