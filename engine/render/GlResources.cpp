/*
 * Uploads meshes and textures to OpenGL when they are first asked for and hands back the same GL
 * objects until the source changes. Copies sit in two maps keyed by serial; a lookup compares the
 * stored revision, and for textures the size limit too, and uploads again under the same GL names
 * when they differ. Serials of dead resources gather in released_ through the sink set in the
 * constructor, and collect() turns them into GL deletes. The context has to be current throughout,
 * in the constructor and destructor as well.
 */
#include "engine/render/GlResources.h"

#include "engine/image/GpuResources.h"
#include "engine/image/Texture.h"
#include "engine/render/Mesh.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/TextureDownscale.h"

#include <algorithm>
#include <cstddef>

namespace engine {

GlResources::GlResources() {
    GpuResources::setReleaseSink(&released_);
    const uint8_t white[4] = {255, 255, 255, 255};
    gl.GenTextures(1, &white_);
    gl.BindTexture(GL_TEXTURE_2D, white_);
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // Only level 0 exists and GL's default minifying filter expects mipmaps, so without this the
    // texture would be incomplete and not sample as white.
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GlResources::~GlResources() {
    // The sink points at released_, which is about to be destroyed, so it is withdrawn before
    // anything else goes.
    GpuResources::setReleaseSink(nullptr);
    for (auto& [serial, m] : meshes_) {
        gl.DeleteVertexArrays(1, &m.vao);
        gl.DeleteBuffers(1, &m.vbo);
        gl.DeleteBuffers(1, &m.ibo);
    }
    for (auto& [serial, t] : textures_) gl.DeleteTextures(1, &t.id);
    gl.DeleteTextures(1, &white_);
}

// A serial that was never uploaded is in neither map and is passed over. Meshes are searched
// first, so this relies on a mesh and a texture never sharing a serial.
void GlResources::collect() {
    for (uint64_t serial : released_) {
        if (auto m = meshes_.find(serial); m != meshes_.end()) {
            gl.DeleteVertexArrays(1, &m->second.vao);
            gl.DeleteBuffers(1, &m->second.vbo);
            gl.DeleteBuffers(1, &m->second.ibo);
            meshes_.erase(m);
        } else if (auto t = textures_.find(serial); t != textures_.end()) {
            gl.DeleteTextures(1, &t->second.id);
            textures_.erase(t);
        }
    }
    released_.clear();
}

// The reference survives later insertions, since unordered_map does not move its elements, but
// ends when collect() erases the entry.
const GlResources::MeshBuffers& GlResources::mesh(const Mesh& mesh) {
    auto [it, fresh] = meshes_.try_emplace(mesh.serial());
    MeshBuffers& b = it->second;
    if (!fresh && b.revision == mesh.revision()) return b;
    if (fresh) {
        gl.GenVertexArrays(1, &b.vao);
        gl.GenBuffers(1, &b.vbo);
        gl.GenBuffers(1, &b.ibo);
    }
    // The index buffer binding is stored in the bound vertex array, so the array is bound before
    // the buffers and released at the end, where a later index buffer bind can no longer alter it.
    gl.BindVertexArray(b.vao);
    gl.BindBuffer(GL_ARRAY_BUFFER, b.vbo);
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vertex)), mesh.vertices.data(),
                  GL_STATIC_DRAW);
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.ibo);
    gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                  mesh.indices.data(), GL_STATIC_DRAW);
    // Attribute pointers remember the buffer's name, not its storage, so they stay right when a
    // new revision refills the buffer.
    if (fresh) {
        const auto stride = static_cast<GLsizei>(sizeof(Vertex));
        gl.EnableVertexAttribArray(0);
        gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                               reinterpret_cast<const void*>(offsetof(Vertex, position)));
        gl.EnableVertexAttribArray(1);
        gl.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                               reinterpret_cast<const void*>(offsetof(Vertex, normal)));
        gl.EnableVertexAttribArray(2);
        gl.VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    }
    gl.BindVertexArray(0);
    b.indexCount = static_cast<GLsizei>(mesh.indices.size());
    b.revision = mesh.revision();
    return b;
}

void GlResources::upload(TextureCopy& copy, const Texture& t, bool fresh) {
    // The device's texture size limit halves what the GPU holds; the CPU side keeps every pixel.
    const int limit = std::max(0, QualitySettings::textureSizeLimit);
    // Has to outlive the upload call below, because pixels may point into it.
    const DownscaledPixels smaller =
        limit > 0 ? downscale(t.pixels(), t.width(), t.height(), limit) : DownscaledPixels{};
    const int width = limit > 0 ? smaller.width : t.width(), height = limit > 0 ? smaller.height : t.height();
    const uint8_t* pixels = limit > 0 ? smaller.rgba.data() : t.pixels().data();
    const bool sameSize = !fresh && copy.width == width && copy.height == height;
    // The bind below replaces whatever texture the renderer last bound; the flag lets it learn
    // that its remembered binding is stale.
    touched_ = true;
    gl.BindTexture(GL_TEXTURE_2D, copy.id);
    if (sameSize) {
        gl.TexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    } else {
        gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    }
    const GLint wrap = t.wrapMode == Texture::WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    GLint minFilter = GL_LINEAR, magFilter = GL_LINEAR;
    if (t.filterMode == Texture::FilterMode::Point) minFilter = magFilter = GL_NEAREST;
    if (t.filterMode == Texture::FilterMode::Trilinear) {
        // Blending two mip levels doubles a software rasteriser's texture reads for a change few
        // eyes catch on grass and kits; the higher quality levels pay for it.
        minFilter = QualitySettings::qualityLevel >= 2 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
        // Built from level 0, so it follows the pixel upload and is repeated with each one;
        // otherwise the smaller levels would keep the old picture.
        gl.GenerateMipmap(GL_TEXTURE_2D);
    }
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
    copy.width = width;
    copy.height = height;
    copy.revision = t.revision();
    copy.sizeLimit = limit;
}

bool GlResources::hasPicture(const Texture* t) {
    return t && t->dimension() == Texture::Dimension::Tex2D && t->width() > 0 && t->height() > 0;
}

GLuint GlResources::texture(const Texture* t) {
    if (!hasPicture(t)) return white_;
    auto [it, fresh] = textures_.try_emplace(t->serial());
    TextureCopy& copy = it->second;
    if (fresh) gl.GenTextures(1, &copy.id);
    // The limit is clamped here just as in upload(): a setting of -1 is stored as 0 and compared
    // as 0, where a bare comparison would upload again on every call.
    if (fresh || copy.revision != t->revision() || copy.sizeLimit != std::max(0, QualitySettings::textureSizeLimit))
        upload(copy, *t, fresh);
    return copy.id;
}

} // namespace engine
