#pragma once
#include "engine/core/Color.h"
#include "engine/image/Texture.h"

#include <memory>

namespace engine {

// The sky behind everything: a gradient from the horizon up to the zenith (and down to the
// ground colour below the horizon), with an optional texture of clouds overhead.
struct SkyMaterial {
    Color topColor = Color::rgb8(58, 120, 214);
    Color horizonColor = Color::rgb8(196, 222, 245);
    Color groundColor = Color::rgb8(112, 128, 110);
    std::shared_ptr<Texture> texture = Texture::named("sky/clouds");
    float textureRepeat = 2.0f; // more, smaller clouds
    // The height of walls that close the view all round, a stadium's stands; 0 for none. While
    // the eye is below it, no sky can show under the horizon and none is drawn there.
    float wallTop = 0.0f;
};

} // namespace engine
