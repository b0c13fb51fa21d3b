#pragma once

// Builds the start-up scene (build index 0): in a window the title splash with its sound, which a
// tap skips, then the menu; headless, where nobody watches, the menu at once.
namespace StartupScene {
// The menu at once in the window too: a recorded or replayed run starts alike wherever it plays.
inline bool skipTitle = false;
void build();
} // namespace StartupScene
