/*
 * Paints shapes into a plain RGBA byte buffer on the CPU. The constructor sizes the buffer and
 * floods it with one colour; after that, the shape methods work out which pixels they touch and
 * hand each one to blend, which mixes the colour over what is there. set overwrites a pixel
 * without mixing, alpha included. Colours are floats from 0 to 1 outside and bytes inside, and
 * alpha is straight, not premultiplied.
 */
#pragma once
#include "engine/core/Color.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {

// A CPU canvas of RGBA8 pixels, rows top to bottom, for painting textures: coordinates are pixels
// from the top-left corner, shapes are antialiased over about one pixel.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;

    Bitmap() = default;
    Bitmap(int w, int h, const Color& fillColor = Color::clear())
        : width(w), height(h), rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4) {
        fill(fillColor);
    }

    // Clamps before scaling so that out-of-range colours saturate instead of wrapping; 0.5 becomes
    // 127.5 and rounds away from zero to 128.
    static uint8_t byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

    // Unlike blend, get and set do not test the coordinates, so the caller must keep x in
    // 0..width-1 and y in 0..height-1.
    Color get(int x, int y) const {
        const uint8_t* p = &rgba[index(x, y)];
        return Color::rgb8(p[0], p[1], p[2], p[3]);
    }
    void set(int x, int y, const Color& c) {
        uint8_t* p = &rgba[index(x, y)];
        p[0] = byte(c.r), p[1] = byte(c.g), p[2] = byte(c.b), p[3] = byte(c.a);
    }
    // Paints `c` over the pixel with coverage `amount` (0..1) times the colour's alpha.
    void blend(int x, int y, const Color& c, float amount = 1.0f) {
        if (x < 0 || y < 0 || x >= width || y >= height) return;
        float a = std::clamp(c.a * amount, 0.0f, 1.0f);
        if (a <= 0) return;
        uint8_t* p = &rgba[index(x, y)];
        float da = p[3] / 255.0f;
        // The output alpha: the new colour takes its share first and the old pixel fills the rest.
        // mix weighs both colours the same way and divides by this alpha, so white at 0.5 over
        // opaque black gives alpha 1 and a grey of 128.
        float oa = a + da * (1 - a);
        auto mix = [&](uint8_t d, float s) { return oa > 0 ? (s * a + d / 255.0f * da * (1 - a)) / oa : 0.0f; };
        p[0] = byte(mix(p[0], c.r)), p[1] = byte(mix(p[1], c.g)), p[2] = byte(mix(p[2], c.b)), p[3] = byte(oa);
    }
    void fill(const Color& c) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) set(x, y, c);
    }
    // Rectangle [x0, x1) x [y0, y1), clipped to the canvas.
    void fillRect(int x0, int y0, int x1, int y1, const Color& c) {
        for (int y = std::max(0, y0); y < std::min(height, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(width, x1); ++x) blend(x, y, c);
    }
    // Disc centred at (cx, cy); `soft` widens the edge's fade (pixels).
    void disc(float cx, float cy, float r, const Color& c, float soft = 1.0f) {
        int x0 = static_cast<int>(std::floor(cx - r - soft)), x1 = static_cast<int>(std::ceil(cx + r + soft));
        int y0 = static_cast<int>(std::floor(cy - r - soft)), y1 = static_cast<int>(std::ceil(cy + r + soft));
        for (int y = std::max(0, y0); y <= std::min(height - 1, y1); ++y)
            for (int x = std::max(0, x0); x <= std::min(width - 1, x1); ++x) {
                float d = std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
                // Half covered exactly on the rim. With r 10 and soft 1, a pixel centre 9.5 away
                // or nearer is painted in full and one 10.5 away not at all.
                float cover = std::clamp((r - d) / soft + 0.5f, 0.0f, 1.0f);
                if (cover > 0) blend(x, y, c, cover);
            }
    }
    // Filled triangle, corners in any order.
    void triangle(float ax, float ay, float bx, float by, float cx, float cy, const Color& c) {
        int x0 = std::max(0, static_cast<int>(std::floor(std::min({ax, bx, cx}))));
        int x1 = std::min(width - 1, static_cast<int>(std::ceil(std::max({ax, bx, cx}))));
        int y0 = std::max(0, static_cast<int>(std::floor(std::min({ay, by, cy}))));
        int y1 = std::min(height - 1, static_cast<int>(std::ceil(std::max({ay, by, cy}))));
        // Twice the signed area. Dividing the weights by it cancels the sign, which is what lets
        // the corners come in either winding; slivers near zero are dropped before that division.
        float area = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
        if (std::fabs(area) < 1e-6f) return;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
                float w0 = ((bx - px) * (cy - py) - (by - py) * (cx - px)) / area;
                float w1 = ((cx - px) * (ay - py) - (cy - py) * (ax - px)) / area;
                float w2 = 1 - w0 - w1;
                if (w0 >= 0 && w1 >= 0 && w2 >= 0) blend(x, y, c);
            }
    }

private:
    size_t index(int x, int y) const {
        return (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    }
};

} // namespace engine
