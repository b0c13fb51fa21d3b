#pragma once
#include <nlohmann/json.hpp>

// The warm-up's part of the state line: the task, the seconds on it, the sweets collected and
// whether it is being played, cleared (the next task is on its way), missed (a reload is on its
// way) or at the card. Null until the scene has run in this process.
namespace ActivityStateLine {
nlohmann::json activity();
void sceneRan(); // the scene was built
void forget(); // a new run in the same process (tests)
} // namespace ActivityStateLine
