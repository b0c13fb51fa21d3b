#pragma once

// Builds the start-up scene (build index 0): in a window the title splash with its sound, which a
// tap skips, then the menu; headless, where nobody watches, the menu at once.
namespace StartupScene {
void build();
}
