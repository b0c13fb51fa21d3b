#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

#include <memory>
#include <vector>

namespace engine {
class Mesh;
}

// Bends a mesh once at start by `rotate` degrees along one axis, from the end `fromPosition`
// picks (0: the far end moves, the near end stays; 1: the other way round). Used on scene
// dressing such as curved banners.
class Bend : public engine::Behaviour {
public:
    enum class BendAxis { X = 0, Y = 1, Z = 2 };

    float rotate = 0.0f;
    float fromPosition = 0.0f;
    BendAxis axis = BendAxis::X;
    // Bent in place when set; otherwise a private copy of the object's MeshRenderer mesh, so that
    // other renderers sharing that mesh stay straight.
    std::shared_ptr<engine::Mesh> mesh;
    std::vector<engine::Vector3> vertices; // the bent positions

    void Start() override;
    // Bends `mesh` as set up; a mesh without extent along the bend stays as it is.
    void apply();

    // One vertex bent for a mesh whose size along the bend is `size`.
    static engine::Vector3 bendVertex(const engine::Vector3& v, BendAxis axis, float rotate, float fromPosition,
                                      float size);
};
