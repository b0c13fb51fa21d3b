#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// RGBA pixels halved `times` times, each step averaging 2x2 blocks (an odd last row or column is
// left out); a side never goes below one pixel, and a side of one averages with itself.
struct DownscaledPixels {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};
DownscaledPixels downscale(const std::vector<uint8_t>& rgba, int width, int height, int times);

} // namespace engine
