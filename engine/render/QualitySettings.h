#pragma once

namespace engine {

// How much of the machine the pictures may use, set once at start-up for the device: a quality
// level (0 the lowest) and the texture size limit, the number of times every texture is halved
// on its way to the GPU (0 full size, 1 half, 2 quarter).
struct QualitySettings {
    static inline int qualityLevel = 1;
    static inline int textureSizeLimit = 0;
};

} // namespace engine
