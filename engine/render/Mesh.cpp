/*
 * Gives each mesh a serial for its lifetime, handed back on destruction, and rebuilds its bounds
 * from the vertices when told they changed.
 */
#include "engine/render/Mesh.h"

#include "engine/image/GpuResources.h"

#include <algorithm>

namespace engine {

Mesh::Mesh(std::string n) : name(std::move(n)), serial_(GpuResources::nextSerial()) {}

Mesh::~Mesh() { GpuResources::released(serial_); }

void Mesh::markChanged() {
    ++revision_;
    // Without this return, front() below would read an empty vector; the revision has already
    // advanced.
    if (vertices.empty()) {
        boundsCenter_ = boundsMin_ = boundsMax_ = Vector3::zero();
        boundsRadius_ = 0;
        return;
    }
    Vector3 lo = vertices.front().position, hi = lo;
    for (const Vertex& v : vertices) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y), std::min(lo.z, v.position.z)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y), std::max(hi.z, v.position.z)};
    }
    boundsMin_ = lo;
    boundsMax_ = hi;
    boundsCenter_ = (lo + hi) * 0.5f;
    // Measured to the farthest vertex, not the box corner: points (±1,0,0) and (0,±1,0) give 1,
    // not 1.41.
    float r2 = 0;
    for (const Vertex& v : vertices) r2 = std::max(r2, (v.position - boundsCenter_).sqrMagnitude());
    boundsRadius_ = std::sqrt(r2);
}

} // namespace engine
