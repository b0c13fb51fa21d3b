#pragma once
#include "engine/core/Behaviour.h"
#include "engine/render/EnabledList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <vector>

namespace engine {

// Draws a mesh with a material at its object's transform, for cameras whose mask has the
// object's layer. Switched off, or on an inactive object, it draws nothing.
class MeshRenderer : public Behaviour {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> m, std::shared_ptr<Material> mat)
        : mesh(std::move(m)), sharedMaterial(std::move(mat)) {}

    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> sharedMaterial;

    // This renderer's own material: the shared one is copied on first use, so changes here touch
    // no other renderer.
    Material* material();

    void OnEnable() override { enabled_.add(this); }
    void OnDisable() override { enabled_.remove(this); }
    static const std::vector<MeshRenderer*>& all() { return enabled_.items(); }

private:
    bool ownsMaterial_ = false;
    static inline EnabledList<MeshRenderer> enabled_;
};

} // namespace engine
