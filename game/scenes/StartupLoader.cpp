/*
 * Starts loading the scene named by sceneName when Start runs.
 */
#include "game/scenes/StartupLoader.h"

#include "engine/core/SceneManager.h"

void StartupLoader::Start() { engine::SceneManager::LoadSceneAsync(sceneName); }
