#pragma once
#include "app/AppOptions.h"
#include "app/GameHooks.h"

namespace app {

// The composition root: picks a window or headless, opens the store, installs the engine's
// services, sets up the game, then runs the main loop
// until the frames, seconds or script given are done, or the player quits. Returns the exit status.
class AppRoot {
public:
    static int run(const AppOptions& options, const GameHooks& hooks);
};

} // namespace app
