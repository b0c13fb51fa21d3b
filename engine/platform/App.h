#pragma once
#include "engine/platform/AppOptions.h"
#include "engine/platform/GameHooks.h"

namespace engine {

// The program: opens the store, sets up the game, then runs the main loop headless or in a window
// until the frames, seconds or script given are done, or the player quits. Returns the exit status.
class App {
public:
    static int run(const AppOptions& options, const GameHooks& hooks);
};

} // namespace engine
