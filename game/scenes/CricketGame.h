#pragma once
#include "engine/platform/GameHooks.h"
#include "game/GameOptions.h"

// The game as the platform layer sees it: its scenes, its state line and its driver commands.
namespace CricketGame {
engine::GameHooks hooks(const GameOptions& options);
// Registers every scene in build order (build index 0 is the start-up scene).
void registerScenes();
// Only the start-up and menu scenes, the first two of the build order.
void registerMenuScenes();
// The state line: scene, menu state machine, modes, reward state and every stored key.
std::string stateLine();
} // namespace CricketGame
