/*
 * Shows the loading state before asking for the match scene, and puts the caller's screen back
 * when the load throws std::invalid_argument; other exceptions pass through.
 */
#include "game/menu/MatchSceneLoader.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

#include <stdexcept>

bool MatchSceneLoader::load(MenuManger::MenuState backTo) {
    MenuManger* mm = MenuManger::instancee;
    if (mm) mm->changeState(MenuManger::MenuState::LOADING);
    try {
        engine::SceneManager::LoadScene(sceneName);
        return true;
    } catch (const std::invalid_argument& e) {
        engine::Log::get("menu")->error("the match cannot start: {}", e.what());
        if (mm) mm->changeState(backTo);
        return false;
    }
}
