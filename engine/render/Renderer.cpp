/*
 * Holds the one renderer in use and ties it to the game loop. The hook asks for current() each
 * time it runs, so a renderer swapped in later takes over without hooking again.
 */
#include "engine/render/Renderer.h"

#include "engine/core/GameLoop.h"

#include <stdexcept>

namespace engine {

namespace {
std::unique_ptr<Renderer>& slot() {
    static std::unique_ptr<Renderer> r = std::make_unique<NullRenderer>();
    return r;
}
int hookId = -1;
} // namespace

Renderer& Renderer::current() { return *slot(); }

void Renderer::setCurrent(std::unique_ptr<Renderer> renderer) {
    slot() = renderer ? std::move(renderer) : std::make_unique<NullRenderer>();
}

void Renderer::install() {
    // A remembered id is not enough: when the loop no longer knows the hook, it is added anew.
    if (hookId >= 0 && GameLoop::hookExists(hookId)) return;
    hookId = GameLoop::addHook(GameLoop::Stage::Render, [] { current().render(); });
}

void Renderer::planFrame() {
    plan_.build();
    // This zeroes uiElements and drawCalls too, so a backend has to count those after planFrame().
    stats_ = {};
    stats_.opaque = static_cast<int>(plan_.ground.size() + plan_.opaque.size());
    stats_.transparent = static_cast<int>(plan_.transparent.size());
    stats_.shadows = static_cast<int>(plan_.shadows.size());
    stats_.culled = plan_.culled;
}

void NullRenderer::screenshot(const std::filesystem::path& file) {
    throw std::runtime_error("cannot take the screenshot '" + file.string() + "': this run has no window (headless)");
}

} // namespace engine
