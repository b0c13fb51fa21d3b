/*
 * Shrinks RGBA pictures by repeated halving: each step works on the result of the one before,
 * starting from a copy of the input.
 */
#include "engine/render/TextureDownscale.h"

#include <algorithm>
#include <cstddef>

namespace engine {

namespace {
DownscaledPixels halve(const DownscaledPixels& in) {
    DownscaledPixels out;
    out.width = std::max(1, in.width / 2);
    out.height = std::max(1, in.height / 2);
    out.rgba.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4);
    // Clamping matters when a side is one pixel: 2 * x + 1 would read past the edge, so pixel 0 is
    // counted twice instead.
    auto at = [&in](int x, int y, int c) {
        x = std::min(x, in.width - 1);
        y = std::min(y, in.height - 1);
        return static_cast<unsigned>(
            in.rgba[(static_cast<size_t>(y) * static_cast<size_t>(in.width) + static_cast<size_t>(x)) * 4 +
                    static_cast<size_t>(c)]);
    };
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            for (int c = 0; c < 4; ++c) {
                // Adding 2 before dividing rounds to nearest: 10, 11, 11 and 11 sum to 43, which
                // gives 11 rather than 10.
                const unsigned sum = at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) + at(2 * x, 2 * y + 1, c) +
                                     at(2 * x + 1, 2 * y + 1, c);
                out.rgba[(static_cast<size_t>(y) * static_cast<size_t>(out.width) + static_cast<size_t>(x)) * 4 +
                         static_cast<size_t>(c)] = static_cast<uint8_t>((sum + 2) / 4);
            }
    return out;
}
} // namespace

DownscaledPixels downscale(const std::vector<uint8_t>& rgba, int width, int height, int times) {
    DownscaledPixels p{width, height, rgba};
    // Stops early at 1x1: a 5x2 picture becomes 2x1, then 1x1.
    for (int i = 0; i < times && (p.width > 1 || p.height > 1); ++i) p = halve(p);
    return p;
}

} // namespace engine
