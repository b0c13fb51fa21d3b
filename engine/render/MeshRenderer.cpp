/*
 * Makes a renderer's material its own on first request by replacing the shared pointer with a
 * copy.
 */
#include "engine/render/MeshRenderer.h"

namespace engine {

Material* MeshRenderer::material() {
    if (!ownsMaterial_) {
        sharedMaterial = sharedMaterial ? std::make_shared<Material>(*sharedMaterial) : std::make_shared<Material>();
        ownsMaterial_ = true;
    }
    return sharedMaterial.get();
}

} // namespace engine
