#pragma once
#include "engine/core/Vector3.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct Vertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
};

// Triangles in the game's left-handed space. A triangle (a, b, c) faces where
// Cross(b - a, c - a) points: seen from the front its corners run clockwise.
class Mesh {
public:
    explicit Mesh(std::string name = {});
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    std::string name;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    // The same shape in fewer triangles, drawn instead where the mesh covers few pixels (or none).
    std::shared_ptr<Mesh> coarse;

    // Call after changing vertices or indices: refreshes the bounds and asks for a new upload.
    void markChanged();
    uint64_t revision() const { return revision_; }
    uint64_t serial() const { return serial_; }

    // Bounding sphere in object space, for frustum tests.
    Vector3 boundsCenter() const { return boundsCenter_; }
    float boundsRadius() const { return boundsRadius_; }
    Vector3 boundsMin() const { return boundsMin_; }
    Vector3 boundsMax() const { return boundsMax_; }

private:
    uint64_t serial_;
    uint64_t revision_ = 0;
    Vector3 boundsCenter_, boundsMin_, boundsMax_;
    float boundsRadius_ = 0;
};

} // namespace engine
