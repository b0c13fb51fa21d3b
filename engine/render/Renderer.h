#pragma once
#include "engine/render/FramePlan.h"

#include <filesystem>
#include <memory>

namespace engine {

// Counts of the last frame drawn, for tests and the frame-rate overlay.
struct RenderStats {
    int opaque = 0, transparent = 0, shadows = 0, culled = 0;
    int uiElements = 0;
    int drawCalls = 0; // graphics API draws (0 for the null renderer)
};

// Draws the scene and the UI at the end of each frame. The window installs the OpenGL renderer;
// otherwise the null renderer plans the same frames and draws nothing.
class Renderer {
public:
    virtual ~Renderer() = default;

    // One frame: the scene through the current camera, then the UI on top.
    virtual void render() = 0;
    // Writes the window's last frame, bars included, at the window's size, as a PNG.
    // Throws std::runtime_error with the reason (a headless run has no picture to take).
    virtual void screenshot(const std::filesystem::path& file) = 0;
    // Whether frames become pixels (false headless: textures need not be painted).
    virtual bool drawsPixels() const = 0;
    const RenderStats& stats() const { return stats_; }
    const FramePlan& plan() const { return plan_; }

    static Renderer& current();
    // Puts a renderer in use; nullptr returns to the null renderer.
    static void setCurrent(std::unique_ptr<Renderer> renderer);
    // Adds the end-of-frame hook that calls current().render(); idempotent.
    static void install();

protected:
    // Plans the frame and counts it; backends draw from plan().
    void planFrame();
    FramePlan plan_;
    RenderStats stats_;
};

// No graphics at all: headless runs and tests.
class NullRenderer : public Renderer {
public:
    void render() override { planFrame(); }
    void screenshot(const std::filesystem::path& file) override;
    bool drawsPixels() const override { return false; }
};

} // namespace engine
