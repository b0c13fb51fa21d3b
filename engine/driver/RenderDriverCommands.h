#pragma once

namespace engine {

class Driver;

// Adds "screenshot FILE": writes the window's current frame as a PNG (fails in a headless run).
void addRenderDriverCommands(Driver& driver);

} // namespace engine
