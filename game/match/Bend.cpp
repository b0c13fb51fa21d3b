#include "game/match/Bend.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>

using engine::Vector3;

Vector3 Bend::bendVertex(const Vector3& v, BendAxis axis, float rotate, float fromPosition, float size) {
    const float s = size;
    const float f = s / 2 - s * engine::Mathf::Clamp01(fromPosition);
    const float u = f + (axis == BendAxis::Z ? v.x : v.z);
    // The bend grows along the mesh: none at the fixed end, rotate/2 degrees at the far one.
    const float e = -0.5f * rotate * u / s * engine::Mathf::Deg2Rad;
    const float sinE = std::sin(e), cosE = std::cos(e);
    Vector3 out = v;
    switch (axis) {
    case BendAxis::X: {
        const float bent = u - 2 * v.x * sinE;
        out.x = v.x + sinE * bent;
        out.z = cosE * bent - f;
        break;
    }
    case BendAxis::Y: {
        const float bent = u - 2 * v.y * sinE;
        out.y = v.y + sinE * bent;
        out.z = cosE * bent - f;
        break;
    }
    case BendAxis::Z: {
        const float bent = u - 2 * v.y * sinE;
        out.x = cosE * bent - f;
        out.y = v.y + sinE * bent;
        break;
    }
    }
    return out;
}

void Bend::Start() {
    if (!mesh) {
        auto* renderer = GetComponent<engine::MeshRenderer>();
        if (!renderer || !renderer->mesh) {
            engine::Log::get("scene")->warn("Bend on '{}' has no mesh to bend", gameObject().name);
            return;
        }
        // The renderer's mesh may be a shared primitive: bend a copy of our own.
        auto own = std::make_shared<engine::Mesh>(renderer->mesh->name + " (bent)");
        own->vertices = renderer->mesh->vertices;
        own->indices = renderer->mesh->indices;
        renderer->mesh = own;
        mesh = own;
    }
    apply();
}

void Bend::apply() {
    if (!mesh) return;
    mesh->markChanged(); // bounds of the vertices as they are now
    const Vector3 extent = mesh->boundsMax() - mesh->boundsMin();
    const float size = axis == BendAxis::Z ? extent.x : extent.z;
    if (size <= 0) return;
    vertices.clear();
    vertices.reserve(mesh->vertices.size());
    for (engine::Vertex& v : mesh->vertices) {
        v.position = bendVertex(v.position, axis, rotate, fromPosition, size);
        vertices.push_back(v.position);
    }
    // A coarse stand-in would show the straight shape from afar.
    mesh->coarse.reset();
    mesh->markChanged();
}
