#pragma once
#include "game/core/GameData.h"

// Builds "MainMenu": the root canvas carrying the game state and every panel of the game, the
// progress-store component and the handler that picks the first screen.
namespace MainMenuScene {
void build(const GameData& data);
}
