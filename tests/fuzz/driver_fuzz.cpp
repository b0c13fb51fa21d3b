// Driver scripts: the parser with the game's, the UI's and the renderer's commands. Any text must
// parse or end in std::invalid_argument naming the line; nothing runs.
#include "engine/platform/Driver.h"
#include "engine/platform/GameHooks.h"
#include "engine/render/RenderDriverCommands.h"
#include "engine/ui/UiDriverCommands.h"
#include "game/scenes/CricketGame.h"
#include "tests/fuzz/support/FuzzSupport.h"

#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::scratch();
    static const engine::GameHooks hooks = CricketGame::hooks();
    engine::Driver driver([] {});
    engine::addUiDriverCommands(driver);
    engine::addRenderDriverCommands(driver);
    hooks.addDriverCommands(driver);
    try {
        driver.parse(fuzz::text(data, size), "fuzz.txt");
    } catch (const std::invalid_argument&) {}
    return 0;
}
