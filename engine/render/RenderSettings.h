#pragma once
#include "engine/core/Color.h"
#include "engine/render/SkyMaterial.h"

#include <memory>

namespace engine {

// Scene-wide lighting: light from the sky on surfaces facing up, from the ground on those facing
// down, blended by the surface's slope; and the sky a camera clearing to its skybox shows
// (a default sky when none is set).
struct RenderSettings {
    static inline Color ambientLight = Color::rgb8(138, 148, 168);
    static inline Color ambientGroundColor = Color::rgb8(100, 110, 88);
    static inline std::shared_ptr<SkyMaterial> skybox;
};

} // namespace engine
