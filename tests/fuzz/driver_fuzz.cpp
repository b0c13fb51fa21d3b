// Driver scripts: the parser with the game's, the UI's and the renderer's commands. Any text must
// parse or end in std::invalid_argument naming the line; nothing runs.
#include "engine/driver/Driver.h"
#include "engine/driver/RenderDriverCommands.h"
#include "engine/driver/UiDriverCommands.h"
#include "game/scenes/CricketGame.h"
#include "tests/fuzz/support/FuzzSupport.h"

#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::scratch();
    engine::Driver driver([] {});
    engine::addUiDriverCommands(driver);
    engine::addRenderDriverCommands(driver);
    CricketGame::addDriverCommands(driver);
    try {
        driver.parse(fuzz::text(data, size), "fuzz.txt");
    } catch (const std::invalid_argument&) {}
    return 0;
}
