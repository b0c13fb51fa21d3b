#pragma once

namespace engine {

// How much of the machine the pictures may use, set once at start-up for the device: a quality
// level (0 the lowest) and the texture size limit, the number of times every texture is halved
// on its way to the GPU (0 full size, 1 half, 2 quarter); and the samples per pixel the window
// asks for when it opens (0 or 1 none, 2 or 4 smooth the edges of every shape). Samples cost a
// software rasteriser more than half of its frame rate, so none unless the device is known to
// afford them: the pitch's own edges are smoothed in its shader either way.
struct QualitySettings {
    static inline int qualityLevel = 1;
    static inline int textureSizeLimit = 0;
    static inline int antiAliasing = 0;
};

} // namespace engine
