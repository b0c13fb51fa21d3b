#pragma once
#include "game/core/MenuManger.h"

// The ways out of a match the panels offer: the same match again, or back to the menu scene.
struct MatchExit {
    // LOADING, then the match scene; a build without it returns to `backTo`.
    static void restartMatch(MenuManger::MenuState backTo);
    // LOADING, then the menu scene; `clearModes` forgets the mode and its family first.
    static void toMenuScene(bool clearModes);
};
