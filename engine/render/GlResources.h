#pragma once
#include "engine/render/GlApi.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class Mesh;
class Texture;

// The GPU copies of meshes and textures, made on first use and made again when the CPU side's
// revision moves on; copies of meshes and textures that died are freed at the next collect().
class GlResources {
public:
    struct MeshBuffers {
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei indexCount = 0;
        uint64_t revision = 0;
    };

    GlResources();
    ~GlResources();
    GlResources(const GlResources&) = delete;
    GlResources& operator=(const GlResources&) = delete;

    const MeshBuffers& mesh(const Mesh& mesh);
    // The texture object to bind; a plain white one for a texture without pixels.
    GLuint texture(const Texture* texture);
    // Whether the texture has pixels to draw (nothing to read otherwise).
    static bool hasPicture(const Texture* texture);
    // Whether an upload since the last call changed the bound texture.
    bool takeBindingsTouched() {
        bool t = touched_;
        touched_ = false;
        return t;
    }
    void collect();

private:
    struct TextureCopy {
        GLuint id = 0;
        int width = 0, height = 0; // as uploaded, after the size limit
        uint64_t revision = 0;
        int sizeLimit = 0; // the texture size limit it was uploaded under
    };
    void upload(TextureCopy& copy, const Texture& t, bool fresh);

    std::unordered_map<uint64_t, MeshBuffers> meshes_;
    std::unordered_map<uint64_t, TextureCopy> textures_;
    std::vector<uint64_t> released_;
    GLuint white_ = 0;
    bool touched_ = false;
};

} // namespace engine
