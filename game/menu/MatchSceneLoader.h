#pragma once
#include "game/core/MenuManger.h"

#include <string>

// Starts the match from a menu: the loading screen, then the match scene. A build without the
// match scene keeps the player in the menu: the load is logged and the screen `backTo` returns.
class MatchSceneLoader {
public:
    static constexpr const char* sceneName = "cricket ground plane stadium";

    // Switches to LOADING and asks for the match scene; false when the scene could not be loaded.
    static bool load(MenuManger::MenuState backTo);
};
