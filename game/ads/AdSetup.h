#pragma once

// The ad side of the game, made once per run with the first menu: the controller, the reward
// router and the app-open manager on one object that survives scene loads.
namespace AdSetup {
void ensure();
} // namespace AdSetup
