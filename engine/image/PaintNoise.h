#pragma once
#include "engine/core/Color.h"
#include "engine/core/Mathf.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

// Noise and colour helpers for pictures painted in code. They draw on their own hash, never on the
// game's random stream, so the same input paints the same pixels on every run.
namespace engine::paint {

inline uint32_t mix32(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

inline uint32_t hashString(const std::string& s) {
    uint32_t h = 2166136261U;
    for (char c : s) h = (h ^ static_cast<unsigned char>(c)) * 16777619U;
    return mix32(h);
}

struct Dice {
    uint32_t state;
    uint32_t next() { return state = mix32(state + 0x9e3779b9U); }
    float unit() { return static_cast<float>(next() >> 8) / 16777216.0f; }
    int below(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n)); }
};

inline float lattice(int x, int y, uint32_t seed) {
    return static_cast<float>(
               mix32(static_cast<uint32_t>(x) * 73856093U ^ static_cast<uint32_t>(y) * 19349663U ^ seed) >> 8) /
           16777216.0f;
}

// Smooth value noise that wraps every `period` lattice cells in x and y.
inline float valueNoise(float x, float y, int periodX, int periodY, uint32_t seed) {
    int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    auto wrap = [](int v, int p) { return ((v % p) + p) % p; };
    auto at = [&](int dx, int dy) { return lattice(wrap(x0 + dx, periodX), wrap(y0 + dy, periodY), seed); };
    float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    float top = Mathf::LerpUnclamped(at(0, 0), at(1, 0), sx);
    float bottom = Mathf::LerpUnclamped(at(0, 1), at(1, 1), sx);
    return Mathf::LerpUnclamped(top, bottom, sy);
}

// Octaves of value noise over a canvas of w x h that tiles; `cells` lattice cells across at the base.
inline float fbm(int px, int py, int w, int h, int cells, int octaves, uint32_t seed) {
    float sum = 0, amp = 0.5f, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        int cx = cells << o, cy = std::max(1, (cells * h / w)) << o;
        sum += amp * valueNoise(static_cast<float>(px) * static_cast<float>(cx) / static_cast<float>(w),
                                static_cast<float>(py) * static_cast<float>(cy) / static_cast<float>(h), cx, cy,
                                seed + static_cast<uint32_t>(o) * 101U);
        norm += amp;
        amp *= 0.5f;
    }
    return sum / norm;
}

inline Color shade(const Color& c, float k) {
    return {std::clamp(c.r * k, 0.0f, 1.0f), std::clamp(c.g * k, 0.0f, 1.0f), std::clamp(c.b * k, 0.0f, 1.0f), c.a};
}

inline Color withAlpha(const Color& c, float a) { return {c.r, c.g, c.b, a}; }

} // namespace engine::paint
