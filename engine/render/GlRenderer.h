#pragma once
#include "engine/render/DrawBatches.h"
#include "engine/render/GlApi.h"
#include "engine/render/GlResources.h"
#include "engine/render/GlShaders.h"
#include "engine/render/Renderer.h"
#include "engine/render/UiPlan.h"

#include <SDL.h>

#include <array>
#include <memory>
#include <vector>

namespace engine {

class TextRenderer;

// Draws into the window's OpenGL (3.3 core or ES 3.0) context: black bars around the 16:9 picture,
// the scene (opaque near to far, soft-edged pieces on them, the sky behind them, blob shadows,
// transparent far to near), then the UI in its canvases' order. Needs the context current for its whole life.
class GlRenderer : public Renderer {
public:
    // Throws std::runtime_error when a function is missing or a shader does not build.
    GlRenderer(SDL_Window* window, bool gles);
    ~GlRenderer() override;

    // Shows the last frame, then draws this one and hands it to the driver, which is shown when
    // the next one begins: meanwhile the game updates, while a software driver's rasteriser
    // threads (or a GPU) draw the picture.
    void render() override;
    void screenshot(const std::filesystem::path& file) override;
    bool drawsPixels() const override { return true; }

private:
    struct Program {
        GLuint id = 0;
        GLint viewProjection = -1, uvTransform = -1, texture = -1, emission = -1;
        GLint towardsSun = -1, sunColor = -1, ambientSky = -1, ambientGround = -1;
        GLint inverseViewProjection = -1, top = -1, horizon = -1, ground = -1, repeat = -1, projection = -1;
    };
    Program makeProgram(const GlShaderSources& src);
    // The lit program a material is drawn with.
    const Program& litFor(const Material& m) const;
    // The frame's camera and light, for every lit program.
    void setSceneUniforms();

    // `bars`: the picture does not fill the window (black bars around it).
    void drawScene(int x, int y, int w, int h, bool bars);
    // One instanced draw per batch, after copying every instance into the instance buffer; each
    // batch in the lit program its material asks for.
    void drawMeshes(const DrawBatches& batches);
    // Points the bound mesh's per-instance attributes at the batch starting at instance `first`.
    void pointInstances(size_t first);
    void showLastFrame();
    void drawSky();
    void drawShadows();
    void drawUi(int x, int y, const Viewport& viewport);
    // Copies the vertices into the stream buffer (grown when needed) and binds it.
    void streamQuads(const std::vector<QuadVertex>& vertices);

    // State kept to skip redundant changes.
    void useProgram(const Program& p);
    void bindTexture(const Texture* t);
    void setCulling(bool on);
    void setBlending(bool on);
    void setDepth(bool test, bool write);

    SDL_Window* window_;
    bool gles_;
    std::unique_ptr<GlResources> resources_;
    std::unique_ptr<TextRenderer> text_;
    std::array<Program, GlShaders::litVariants> lit_; // by GlShaders::litVariant()
    Program sky_, blob_, ui_;
    GLuint skyVao_ = 0, skyVbo_ = 0, quadVao_ = 0, quadVbo_ = 0, instanceVbo_ = 0;
    DrawBatches groundBatches_, opaqueBatches_, softEdgedBatches_, blendedBatches_;
    size_t quadCapacity_ = 0;
    std::vector<QuadVertex> quads_;
    UiPlan uiPlan_;

    GLuint boundProgram_ = 0, boundTexture_ = 0;
    int culling_ = -1, blending_ = -1, depthTest_ = -1, depthWrite_ = -1;
    int drawCalls_ = 0;
    // A software rasteriser (llvmpipe) bins a frame's triangles before its threads draw any, and
    // a frame of many small parts overflows its bins: it then draws what it has while the game
    // waits. Flushing every few thousand triangles lets its threads draw the first parts while
    // the rest are sent. A GPU that bins by tiles would pay for every flush, so only there.
    static constexpr size_t kSoftwareFlushTriangles = 6000;
    size_t flushEveryTriangles_ = 0, trianglesUnflushed_ = 0;
    bool frameDrawn_ = false; // drawn, not yet shown
};

} // namespace engine
