/*
 * Leaves the match either through the match loader or for the menu scene. toMenuScene() enters
 * LOADING before it clears the modes, and loads the scene even without a MenuManger.
 */
#include "game/presentation/MatchExit.h"

#include "engine/core/SceneManager.h"
#include "game/menu/MatchSceneLoader.h"
#include "game/scenes/SceneNames.h"

void MatchExit::restartMatch(MenuManger::MenuState backTo) { MatchSceneLoader::load(backTo); }

void MatchExit::toMenuScene(bool clearModes) {
    if (MenuManger* mm = MenuManger::instancee) {
        mm->changeState(MenuManger::MenuState::LOADING);
        if (clearModes) {
            mm->mode = MenuManger::GAMEMODE::OFF;
            mm->higherMode = MenuManger::GAMEMODE::OFF;
        }
    }
    engine::SceneManager::LoadScene(SceneNames::MainMenu);
}
