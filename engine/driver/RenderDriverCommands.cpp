/*
 * Registers the script command that saves a frame, turning the renderer's std::runtime_error into
 * the DriverFailure that Driver::run() catches and labels with the script line.
 */
#include "engine/driver/RenderDriverCommands.h"

#include "engine/driver/Driver.h"
#include "engine/render/Renderer.h"

namespace engine {

void addRenderDriverCommands(Driver& d) {
    using C = Driver::Command;
    d.addCommand(
        "screenshot", [](const C& c) { Driver::expectArgs(c, 1, 1); },
        [](const C& c) {
            try {
                Renderer::current().screenshot(c.args[0]);
            } catch (const std::runtime_error& e) {
                throw DriverFailure(e.what());
            }
        });
}

} // namespace engine
