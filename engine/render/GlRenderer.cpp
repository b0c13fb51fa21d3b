/*
 * Draws the scene and the UI with OpenGL. render shows the previous picture, plans the new frame,
 * clears the window, draws the scene and then the UI over it, and leaves the result in the back
 * buffer for the next call. Meshes go out as instanced batches; shadows and UI are quads streamed
 * into one shared buffer. The bound program and texture and the culling, blending and depth states
 * are remembered, so each pass asks for what it needs and repeated GL calls are dropped. This
 * works only while changes go through the small setters or the memory is reset afterwards.
 */
#include "engine/render/GlRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PngWriter.h"
#include "engine/render/SkyMaterial.h"
#include "engine/render/TextRenderer.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace engine {

namespace {
// The inverse of a projective matrix, for the sky's view rays (once per frame).
Matrix4x4 inverse(const Matrix4x4& a) {
    const auto& m = a.m;
    std::array<float, 16> inv{};
    // The cofactors, already transposed: each entry is the signed 3x3 determinant left when one
    // row and one column are struck out. The same index pattern serves row-major and column-major
    // storage, because the inverse of a transpose is the transpose of the inverse.
    inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] +
             m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
    inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] -
             m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
    inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] +
             m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
    inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] -
              m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
    inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] -
             m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
    inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] +
             m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
    inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] -
             m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
    inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] +
              m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
    inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] +
             m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
    inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] -
             m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
    inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] +
              m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
    inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] -
              m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
    inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] -
             m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
    inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] +
             m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
    inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] -
              m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
    inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] + m[8] * m[1] * m[6] -
              m[8] * m[2] * m[5];
    // Reuses the four cofactors that belong to m[0] to m[3], so the determinant needs no further
    // 3x3 products.
    float det = m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
    Matrix4x4 r;
    // Dividing by a determinant this close to 0 would give infinities or NaN, so a matrix without
    // a usable inverse yields the identity.
    if (std::fabs(det) < 1e-30f) return Matrix4x4::identity();
    for (size_t i = 0; i < 16; ++i) r.m[i] = inv[i] / det;
    return r;
}

// Records into the vertex array bound now and reads from the buffer bound to GL_ARRAY_BUFFER now,
// so both must be bound before the call. Locations 0, 1 and 2 must match the inputs of the quad
// shaders.
void setVertexLayout() {
    const auto stride = static_cast<GLsizei>(sizeof(QuadVertex));
    gl.EnableVertexAttribArray(0);
    gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(QuadVertex, x)));
    gl.EnableVertexAttribArray(1);
    gl.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(QuadVertex, u)));
    gl.EnableVertexAttribArray(2);
    // GL_TRUE scales the colour bytes to 0..1: 255 reaches the shader as 1.0 and 51 as 0.2.
    gl.VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                           reinterpret_cast<const void*>(offsetof(QuadVertex, r)));
}

void uniformColor3(GLint loc, const Color& c) { gl.Uniform3f(loc, c.r, c.g, c.b); }

// Errors left by earlier calls are not the next call's (bounded: a lost context repeats its error).
void clearErrors() {
    for (int i = 0; i < 32; ++i)
        if (gl.GetError() == GL_NO_ERROR) return;
}
} // namespace

// Looks up the uniforms of all the shader kinds, so one struct serves the lit, sky, blob and UI
// programs. A name the program lacks gives location -1, which the glUniform calls silently ignore.
GlRenderer::Program GlRenderer::makeProgram(const GlShaderSources& src) {
    Program p;
    p.id = GlShaders::build(src, gles_);
    auto u = [&](const char* name) { return gl.GetUniformLocation(p.id, name); };
    p.viewProjection = u("uViewProjection");
    p.uvTransform = u("uUvTransform");
    p.texture = u("uTexture");
    p.emission = u("uEmission");
    p.towardsSun = u("uTowardsSun");
    p.sunColor = u("uSunColor");
    p.ambientSky = u("uAmbientSky");
    p.ambientGround = u("uAmbientGround");
    p.inverseViewProjection = u("uInverseViewProjection");
    p.top = u("uTop");
    p.horizon = u("uHorizon");
    p.ground = u("uGround");
    p.repeat = u("uRepeat");
    p.projection = u("uProjection");
    gl.UseProgram(p.id);
    // bindTexture does not choose a texture unit, and GL starts on unit 0, so the sampler is set
    // once here. The program has to be in use for this.
    if (p.texture >= 0) gl.Uniform1i(p.texture, 0);
    return p;
}

GlRenderer::GlRenderer(SDL_Window* window, bool gles) : window_(window), gles_(gles) {
    std::string missing;
    // Comes before the first GL call, since the calls go through these pointers. A driver lacking
    // even one function ends construction with the missing names.
    if (!gl.load(missing)) throw std::runtime_error("the OpenGL driver lacks " + missing);
    resources_ = std::make_unique<GlResources>();
    // litFor later picks from this array by the number litVariant gives, so the index here must be
    // the variant that was built.
    for (int v = 0; v < GlShaders::litVariants; ++v) lit_[static_cast<size_t>(v)] = makeProgram(GlShaders::lit(v));
    sky_ = makeProgram(GlShaders::sky);
    blob_ = makeProgram(GlShaders::blob);
    ui_ = makeProgram(GlShaders::ui);
    text_ = std::make_unique<TextRenderer>();

    // The sky's outline on the screen, refilled every frame.
    gl.GenVertexArrays(1, &skyVao_);
    gl.GenBuffers(1, &skyVbo_);
    gl.BindVertexArray(skyVao_);
    gl.BindBuffer(GL_ARRAY_BUFFER, skyVbo_);
    gl.EnableVertexAttribArray(0);
    // The outline is uploaded as plain Vector2 values, so that type must stay two floats, x before
    // y.
    gl.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vector2), nullptr);

    gl.GenVertexArrays(1, &quadVao_);
    gl.GenBuffers(1, &quadVbo_);
    gl.BindVertexArray(quadVao_);
    gl.BindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    setVertexLayout();
    gl.BindVertexArray(0);
    // Gets no layout here: pointInstances sets it in the vertex array of each mesh as it is drawn.
    gl.GenBuffers(1, &instanceVbo_);

    // Meshes are wound clockwise seen from the front; the eye mirror keeps that on screen.
    gl.FrontFace(GL_CW);
    gl.CullFace(GL_BACK);
    // Colour is mixed by the source's alpha, while alpha itself adds up as coverage: 0.5 over 0.5
    // gives 0.5 + 0.5 * 0.5 = 0.75, where the colour factors would give 0.5.
    gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const char* version = reinterpret_cast<const char*>(gl.GetString(GL_VERSION));
    const char* renderer = reinterpret_cast<const char*>(gl.GetString(GL_RENDERER));
    Log::get("render")->info("OpenGL {} on {}", version ? version : "?", renderer ? renderer : "?");
    const std::string name = renderer ? renderer : "";
    // These are Mesa's software rasterisers, which draw on the CPU. With a flush every so many
    // triangles they can start on the work while the frame is still being issued. drawMeshes skips
    // these flushes when the value is 0.
    if (name.find("llvmpipe") != std::string::npos || name.find("softpipe") != std::string::npos)
        flushEveryTriangles_ = kSoftwareFlushTriangles;
}

GlRenderer::~GlRenderer() {
    // Released by hand in the reverse order of their creation, before the programs and buffers.
    // The context must still be current for the deletes below.
    text_.reset();
    resources_.reset();
    for (const Program& p : lit_) gl.DeleteProgram(p.id);
    for (GLuint p : {sky_.id, blob_.id, ui_.id}) gl.DeleteProgram(p);
    gl.DeleteVertexArrays(1, &skyVao_);
    gl.DeleteVertexArrays(1, &quadVao_);
    gl.DeleteBuffers(1, &skyVbo_);
    gl.DeleteBuffers(1, &quadVbo_);
    gl.DeleteBuffers(1, &instanceVbo_);
}

// A remembered id of 0 means unknown, since no real program has that id; the first use in a frame
// therefore reaches GL.
void GlRenderer::useProgram(const Program& p) {
    if (boundProgram_ != p.id) gl.UseProgram(p.id);
    boundProgram_ = p.id;
}

void GlRenderer::bindTexture(const Texture* t) {
    GLuint id = resources_->texture(t); // may upload, which binds
    // An upload may have bound another texture on its way, so the remembered one no longer counts.
    // Unknown is ~0U rather than 0, because 0 is itself a valid binding, that of no texture.
    if (resources_->takeBindingsTouched()) boundTexture_ = ~0U;
    if (id != boundTexture_) gl.BindTexture(GL_TEXTURE_2D, id);
    boundTexture_ = id;
}

// The remembered state is -1 for unknown, 0 for off and 1 for on. As -1 equals neither request,
// the first call after a reset goes through to GL. setBlending and setDepth work the same way.
void GlRenderer::setCulling(bool on) {
    if (culling_ == static_cast<int>(on)) return;
    on ? gl.Enable(GL_CULL_FACE) : gl.Disable(GL_CULL_FACE);
    culling_ = on;
}

void GlRenderer::setBlending(bool on) {
    if (blending_ == static_cast<int>(on)) return;
    on ? gl.Enable(GL_BLEND) : gl.Disable(GL_BLEND);
    blending_ = on;
}

// Testing and writing are tracked apart, but with the test disabled GL writes no depth either,
// whatever the mask says.
void GlRenderer::setDepth(bool test, bool write) {
    if (depthTest_ != static_cast<int>(test)) test ? gl.Enable(GL_DEPTH_TEST) : gl.Disable(GL_DEPTH_TEST);
    if (depthWrite_ != static_cast<int>(write)) gl.DepthMask(write ? GL_TRUE : GL_FALSE);
    depthTest_ = test;
    depthWrite_ = write;
}

void GlRenderer::render() {
    // Has to come before any drawing, which would otherwise go over a finished picture that has
    // not been shown yet.
    showLastFrame();
    planFrame();
    resources_->collect();
    drawCalls_ = 0;
    // Another context user may have changed anything since the last frame: forget what we know.
    boundProgram_ = 0;
    boundTexture_ = ~0U;
    culling_ = blending_ = depthTest_ = depthWrite_ = -1;

    int w = 0, h = 0;
    // The size in real pixels, which on a high-density display can be larger than the window's
    // size in its own units.
    SDL_GL_GetDrawableSize(window_, &w, &h);
    const Viewport vp = Viewport::fit(static_cast<float>(w), static_cast<float>(h));
    const int px = static_cast<int>(std::lround(vp.x)), pw = static_cast<int>(std::lround(vp.width));
    const int ph = static_cast<int>(std::lround(vp.height));
    // For example, with h = 1200, vp.y = 100 from the top and a picture 1080 high, the picture
    // starts 1200 - 100 - 1080 = 20 rows above the bottom.
    const int py = h - static_cast<int>(std::lround(vp.y)) - ph; // OpenGL counts rows from the bottom

    // The UI pass leaves the scissor test on, and glClear obeys it: without this only the box of
    // the last UI batch would be cleared.
    gl.Disable(GL_SCISSOR_TEST);
    gl.Viewport(0, 0, w, h);
    // A fragment at depth 1, the value the buffer is cleared to by default, still passes; under
    // GL's default comparison, less, it would not.
    gl.DepthFunc(GL_LEQUAL);

    // One clear of the whole window, in the picture's own colour unless there are bars beside it.
    // Depth and stencil go together, which lets a driver with a packed depth-stencil buffer clear
    // it in one pass instead of keeping the stencil bits.
    const bool bars = px > 0 || py > 0 || pw < w || ph < h;
    const Color clear = bars ? Color::black() : plan_.clearColor;
    gl.ClearColor(clear.r, clear.g, clear.b, 1);
    setDepth(true, true); // the depth buffer is cleared only while it may be written
    gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    drawScene(px, py, pw, ph, bars);
    gl.Enable(GL_SCISSOR_TEST); // the UI clips its batches
    drawUi(px, py, vp);
    text_->endFrame();
    stats_.drawCalls = drawCalls_;
    gl.Flush(); // the driver starts on the picture now; it is shown as the next frame begins
    trianglesUnflushed_ = 0;
    frameDrawn_ = true;
}

// Swaps only a picture that has not been shown, so a repeated call does nothing. A second swap
// would bring up a back buffer whose content is undefined.
void GlRenderer::showLastFrame() {
    if (!frameDrawn_) return;
    SDL_GL_SwapWindow(window_);
    frameDrawn_ = false;
}

void GlRenderer::drawScene(int x, int y, int w, int h, bool bars) {
    // The viewport clips the scene to the picture; between bars the picture needs its own colour
    // first, since the sky may not cover what the meshes leave.
    gl.Viewport(x, y, w, h);
    if (bars && plan_.camera) {
        // glClear ignores the viewport and is limited only by the scissor box, which is what keeps
        // the bars black here.
        gl.Scissor(x, y, w, h);
        gl.Enable(GL_SCISSOR_TEST);
        const Color& c = plan_.clearColor;
        gl.ClearColor(c.r, c.g, c.b, 1);
        gl.Clear(GL_COLOR_BUFFER_BIT);
        gl.Disable(GL_SCISSOR_TEST);
    }
    // Without a camera the picture stays black, and render still draws the UI over it.
    if (!plan_.camera) return;

    setSceneUniforms();
    setBlending(false);
    if (!plan_.ground.empty()) {
        // The ground neither tests nor writes depth, so the later passes find the cleared value
        // there and draw over it, whatever their distance. For the same reason the ground must
        // come first.
        setDepth(false, false);
        groundBatches_.build(plan_.ground, false);
        drawMeshes(groundBatches_);
        setDepth(true, true);
    }
    opaqueBatches_.build(plan_.opaque, false);
    drawMeshes(opaqueBatches_);
    if (!plan_.softEdged.empty()) {
        // Their depth still counts: the sky and the shadows go on top of them as on the ground.
        setBlending(true);
        // Built as blended so that only neighbours are merged and the far-to-near order, which the
        // fading borders need, survives the batching.
        softEdgedBatches_.build(plan_.softEdged, true);
        drawMeshes(softEdgedBatches_);
    }
    // After the solid meshes, so the depth test drops the sky behind them; before shadows and
    // transparent pieces, which must blend over it.
    if (plan_.sky) drawSky();
    drawShadows();
    if (!plan_.transparent.empty()) {
        setBlending(true);
        // Transparent pieces are hidden by solid ones in front of them but write no depth, so they
        // do not cut holes into each other.
        setDepth(true, false);
        blendedBatches_.build(plan_.transparent, true);
        drawMeshes(blendedBatches_);
    }
    // A vertex array also records the index buffer binding, so leaving the last mesh's array bound
    // would let a later index upload alter it.
    gl.BindVertexArray(0);
}

// softEdges wins over doubleSided in the choice of program. Culling is not decided here:
// drawMeshes takes it from doubleSided alone.
const GlRenderer::Program& GlRenderer::litFor(const Material& m) const {
    using GlShaders::LitSurface;
    const LitSurface surface = m.softEdges     ? LitSurface::SoftEdged
                               : m.doubleSided ? LitSurface::TwoSided
                                               : LitSurface::OneSided;
    const bool textured = GlResources::hasPicture(m.mainTexture.get());
    return lit_[static_cast<size_t>(GlShaders::litVariant(surface, textured))];
}

// Uniform values belong to one program, so each lit variant needs its own copy. They are set once
// per frame, before the first mesh, and drawMeshes then adds only what depends on the material.
void GlRenderer::setSceneUniforms() {
    for (const Program& p : lit_) {
        useProgram(p);
        gl.UniformMatrix4fv(p.viewProjection, 1, GL_FALSE, plan_.viewProjection.m.data());
        gl.Uniform3f(p.towardsSun, plan_.towardsSun.x, plan_.towardsSun.y, plan_.towardsSun.z);
        uniformColor3(p.sunColor, plan_.sunColor);
        uniformColor3(p.ambientSky, plan_.ambientSky);
        uniformColor3(p.ambientGround, plan_.ambientGround);
    }
}

// Points the instance attributes of the bound vertex array at one batch's range; the instance
// buffer must be bound. The range is chosen by byte offset because these GL versions have no draw
// call with a base instance. An instance is 16 + 9 + 4 = 29 floats or 116 bytes, so first = 10
// starts at byte 1160.
void GlRenderer::pointInstances(size_t first) {
    using Instance = DrawBatches::Instance;
    constexpr auto stride = static_cast<GLsizei>(sizeof(Instance));
    const size_t base = first * sizeof(Instance);
    // Locations 3 to 6 take the model matrix, 7 to 9 the normal matrix and 10 the colour, and the
    // lit shader must agree with them.
    auto attribute = [&](GLuint location, GLint floats, size_t offset) {
        gl.EnableVertexAttribArray(location);
        gl.VertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, stride,
                               reinterpret_cast<const void*>(base + offset));
        // Moves on once per instance instead of once per vertex, so all vertices of an instance
        // share its matrices and colour.
        gl.VertexAttribDivisor(location, 1);
    };
    // A matrix attribute takes one location per column.
    for (GLuint c = 0; c < 4; ++c) attribute(3 + c, 4, offsetof(Instance, model) + c * 4 * sizeof(float));
    for (GLuint c = 0; c < 3; ++c) attribute(7 + c, 3, offsetof(Instance, normal) + c * 3 * sizeof(float));
    attribute(10, 4, offsetof(Instance, color));
}

// Uploads the instances of the whole pass at once, then issues one draw per batch. Blending and
// depth are the caller's to set; program, texture and culling follow the material.
void GlRenderer::drawMeshes(const DrawBatches& batches) {
    const std::vector<DrawBatches::Instance>& instances = batches.instances();
    if (instances.empty()) return;
    gl.BindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    // Fresh storage each time: the draws of the last upload may still be reading the old one.
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(DrawBatches::Instance)),
                  instances.data(), GL_STREAM_DRAW);
    const Material* last = nullptr;
    for (const DrawBatches::Batch& b : batches.batches()) {
        const GlResources::MeshBuffers& buffers = resources_->mesh(*b.mesh); // may upload, binding its buffers
        // last starts as null in each call, so the first batch sets everything, whatever the pass
        // before it left. After that a batch with the same surface goes straight to its draw;
        // colour needs no check, as it travels with the instances.
        if (!last || !DrawBatches::sameSurface(*last, *b.material)) {
            const Material& m = *b.material;
            const Program& p = litFor(m);
            useProgram(p);
            bindTexture(m.mainTexture.get());
            uniformColor3(p.emission, m.emissionColor);
            gl.Uniform4f(p.uvTransform, m.mainTextureScale.x, m.mainTextureScale.y, m.mainTextureOffset.x,
                         m.mainTextureOffset.y);
            setCulling(!m.doubleSided);
            last = b.material;
        }
        gl.BindVertexArray(buffers.vao);
        // Attribute pointers take the buffer bound at that moment, and an upload in mesh() may
        // have replaced it, so it is bound anew for each batch.
        gl.BindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
        pointInstances(b.first);
        gl.DrawElementsInstanced(GL_TRIANGLES, buffers.indexCount, GL_UNSIGNED_INT, nullptr,
                                 static_cast<GLsizei>(b.count));
        ++drawCalls_;
        // Three indices make a triangle: 300 indices drawn for 20 instances add 2000. The count
        // runs on across batches and passes until a flush resets it.
        trianglesUnflushed_ += static_cast<size_t>(buffers.indexCount / 3) * b.count;
        if (flushEveryTriangles_ > 0 && trianglesUnflushed_ >= flushEveryTriangles_) {
            gl.Flush();
            trianglesUnflushed_ = 0;
        }
    }
}

void GlRenderer::drawSky() {
    const std::vector<Vector2>& outline = plan_.skyOutline;
    if (outline.empty()) return;
    const SkyMaterial& s = *plan_.sky;
    useProgram(sky_);
    const Matrix4x4 inv = inverse(plan_.viewProjection);
    gl.UniformMatrix4fv(sky_.inverseViewProjection, 1, GL_FALSE, inv.m.data());
    uniformColor3(sky_.top, s.topColor);
    uniformColor3(sky_.horizon, s.horizonColor);
    uniformColor3(sky_.ground, s.groundColor);
    gl.Uniform3f(sky_.towardsSun, plan_.towardsSun.x, plan_.towardsSun.y, plan_.towardsSun.z);
    uniformColor3(sky_.sunColor, plan_.sunColor);
    gl.Uniform1f(sky_.repeat, s.textureRepeat);
    bindTexture(s.texture.get());
    setCulling(false);
    setBlending(false);
    // Tested, so meshes stay in front of the sky, but not written, so it puts nothing in the way
    // of what is drawn later.
    setDepth(true, false);
    gl.BindVertexArray(skyVao_);
    gl.BindBuffer(GL_ARRAY_BUFFER, skyVbo_);
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(outline.size() * sizeof(Vector2)), outline.data(),
                  GL_STREAM_DRAW);
    // A fan joins every triangle to the first point, so it fills the outline correctly only if
    // that is convex with its points in order around it. Five points give three triangles.
    gl.DrawArrays(GL_TRIANGLE_FAN, 0, static_cast<GLsizei>(outline.size()));
    ++drawCalls_;
}

// Leaves the quad array and its buffer bound for the caller's draw. Shadows and UI can share the
// buffer within a frame because GL lets draws already issued see the data they were issued with.
void GlRenderer::streamQuads(const std::vector<QuadVertex>& vertices) {
    gl.BindVertexArray(quadVao_);
    gl.BindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    const size_t bytes = vertices.size() * sizeof(QuadVertex);
    if (bytes > quadCapacity_) {
        // At least doubles, so a slowly growing count does not reallocate every frame: a capacity
        // of 4000 bytes with 4400 needed becomes 8000, with 10000 needed it becomes 10000.
        quadCapacity_ = std::max(bytes, quadCapacity_ * 2);
        gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quadCapacity_), nullptr, GL_STREAM_DRAW);
    }
    gl.BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());
}

void GlRenderer::drawShadows() {
    if (plan_.shadows.empty()) return;
    quads_.clear();
    for (const FramePlan::Shadow& s : plan_.shadows) {
        // A little above the ground, so the ground's own depth does not hide it.
        const float y = s.centre.y + 0.015f;
        // Clamped first, so the value fits a byte: an alpha of 0.5 gives 127.5, which rounds to
        // 128.
        const auto a = static_cast<uint8_t>(std::lround(std::clamp(s.alpha, 0.0f, 1.0f) * 255.0f));
        auto v = [&](float dx, float dz) {
            // dx and dz also serve as texture coordinates from -1 to 1, so their length is 0 in
            // the middle of the disc and 1 at its rim. The colour is black, with only alpha
            // varying.
            return QuadVertex{s.centre.x + dx * s.radius, y, s.centre.z + dz * s.radius, dx, dz, 0, 0, 0, a};
        };
        // Two triangles sharing a diagonal, six vertices without an index buffer. Their winding
        // does not matter, as culling is off for this pass.
        quads_.insert(quads_.end(), {v(-1, -1), v(1, -1), v(1, 1), v(-1, -1), v(1, 1), v(-1, 1)});
    }
    useProgram(blob_);
    gl.UniformMatrix4fv(blob_.viewProjection, 1, GL_FALSE, plan_.viewProjection.m.data());
    setCulling(false);
    setBlending(true);
    setDepth(true, false);
    gl.Enable(GL_POLYGON_OFFSET_FILL);
    // The first factor grows with the slope of the surface in depth, which helps at shallow
    // viewing angles, where the small lift gains little. It is switched off after the draw so
    // other passes are not shifted.
    gl.PolygonOffset(-1.0f, -2.0f); // towards the eye
    streamQuads(quads_);
    gl.DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(quads_.size()));
    gl.Disable(GL_POLYGON_OFFSET_FILL);
    ++drawCalls_;
}

void GlRenderer::drawUi(int x, int y, const Viewport& vp) {
    // Half a second on, half off.
    const bool caretOn = std::fmod(Time::realtimeSinceStartup, 1.0) < 0.5;
    uiPlan_.build(vp, text_.get(), caretOn);
    stats_.uiElements = uiPlan_.elements;
    if (uiPlan_.vertices.empty()) return;
    useProgram(ui_);
    // Maps reference pixels, y up, to the current viewport. That is still the picture's rectangle
    // set by drawScene, which therefore has to run first, even without a camera.
    const Matrix4x4 proj = Matrix4x4::ortho(0, Viewport::referenceWidth, 0, Viewport::referenceHeight, -1, 1);
    gl.UniformMatrix4fv(ui_.projection, 1, GL_FALSE, proj.m.data());
    setCulling(false);
    setBlending(true);
    setDepth(false, false);
    // Uploads of new text pictures bind their own buffers: do them before the stream is bound.
    for (const UiPlan::Batch& b : uiPlan_.batches) resources_->texture(b.texture);
    streamQuads(uiPlan_.vertices);
    // The loop above asks resources_ directly instead of going through bindTexture, so the
    // remembered texture may no longer be the bound one.
    boundTexture_ = ~0U;
    const int sx = x, sy = y;
    const int sw = static_cast<int>(std::lround(vp.width)), sh = static_cast<int>(std::lround(vp.height));
    for (const UiPlan::Batch& b : uiPlan_.batches) {
        if (b.clipped) {
            Rect c = Rect::intersect(b.clip, {0, 0, Viewport::referenceWidth, Viewport::referenceHeight});
            // A clip box wholly outside the screen shows nothing. Passing on a negative size would
            // be a GL error and leave the previous batch's box in force.
            if (c.width <= 0 || c.height <= 0) continue;
            // The box must be in whole pixels, so the start rounds down and the size up: at scale
            // 0.5, x = 101 and width = 51 give a start of 50 and a width of 26.
            gl.Scissor(
                sx + static_cast<int>(std::floor(c.x * vp.scale)), sy + static_cast<int>(std::floor(c.y * vp.scale)),
                static_cast<int>(std::ceil(c.width * vp.scale)), static_cast<int>(std::ceil(c.height * vp.scale)));
        } else {
            // An unclipped batch needs the whole picture set again, or it would be cut by the box
            // of the batch before it.
            gl.Scissor(sx, sy, sw, sh);
        }
        bindTexture(b.texture);
        gl.DrawArrays(GL_TRIANGLES, static_cast<GLint>(b.first), static_cast<GLsizei>(b.count));
        ++drawCalls_;
    }
    gl.BindVertexArray(0);
}

// render also swaps, so the pending picture is shown first, and the one read here stays in the
// back buffer until the next swap. A failed read throws before the file is written.
void GlRenderer::screenshot(const std::filesystem::path& file) {
    // The frame is drawn again from the same state: what the last frame showed, still in the back
    // buffer to read (the shown buffer cannot be read back everywhere).
    render();
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    // Four bytes a pixel, 8,294,400 for 1920x1080. Widening before the product keeps a large
    // window from overflowing int.
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    clearErrors();
    gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl.ReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    if (GLenum err = gl.GetError(); err != GL_NO_ERROR)
        throw std::runtime_error("cannot read the frame back for '" + file.string() + "' (OpenGL error " +
                                 std::to_string(err) + ")");
    writePng(file, w, h, rgba, true);
}

} // namespace engine
