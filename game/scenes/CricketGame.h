#pragma once
#include "game/GameOptions.h"

#include <string>

namespace engine {
class Driver;
}

// The game as the program sees it: its scenes, its state line and its driver commands.
namespace CricketGame {
// Checks the options and registers the scenes; runs once, after the store is open. Throws naming
// the broken data file and field, or the unknown match.
void setUp(const GameOptions& options);
// The game's own driver commands.
void addDriverCommands(engine::Driver& driver);
// Registers every scene in build order (build index 0 is the start-up scene).
void registerScenes();
// Only the start-up and menu scenes, the first two of the build order.
void registerMenuScenes();
// The state line: scene, menu state machine, modes, reward state and every stored key.
std::string stateLine();
// The run is ending early on a stop signal: the bot reports what it has played so far.
void stopped();
} // namespace CricketGame
