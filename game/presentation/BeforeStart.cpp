/*
 * Registers shift as a message; it puts the loading picture up before asking for the asynchronous
 * load and logs a std::invalid_argument from that request instead of letting it escape.
 */
#include "game/presentation/BeforeStart.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

#include <stdexcept>

void BeforeStart::Awake() {
    if (loading) loading->SetActive(false);
    exposeMessage("shift", [this] { shift(); });
}

void BeforeStart::shift() {
    if (loading) loading->SetActive(true);
    try {
        engine::SceneManager::LoadSceneAsync(sceneName);
    } catch (const std::invalid_argument& e) {
        engine::Log::get("menu")->error("cannot load '{}': {}", sceneName, e.what());
    }
}
