#pragma once
#include <functional>
#include <string>

namespace engine {
class Driver;
}

namespace app {

// How the program reaches the game without knowing it.
struct GameHooks {
    // Registers the scenes in build order; runs once, after the store is open.
    std::function<void()> setUp;
    // One JSON object describing the game now (the state line).
    std::function<std::string()> stateLine;
    // Adds the game's own driver commands.
    std::function<void(engine::Driver&)> addDriverCommands;
    // The run is ending early on a stop signal, before the state line and the store's flush.
    std::function<void()> stopped;
};

} // namespace app
