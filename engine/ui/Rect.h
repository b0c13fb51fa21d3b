/*
 * Provides the rectangle arithmetic that UI layout, clipping and hit testing share. A rectangle is
 * stored as corner and size, and its far edges are computed on demand, so changing x or y moves it
 * while changing width or height shifts only the far edges.
 */
#pragma once
#include "engine/core/Vector3.h"

#include <algorithm>

namespace engine {

// An axis-aligned rectangle: (x, y) is the bottom-left corner, y up.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    static constexpr Rect fromMinMax(Vector2 lo, Vector2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges count as inside.
    constexpr bool contains(Vector2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
    // The common part; empty (zero size) when they do not meet.
    static Rect intersect(const Rect& a, const Rect& b) {
        // Each axis is clamped on its own: spans 0 to 10 and 20 to 30 give x 20 and width 0,
        // whatever the height.
        float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
        float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    // Absolute tolerance per field, so rounding differences still compare equal.
    bool operator==(const Rect& o) const {
        auto near = [](float a, float b) { return std::abs(a - b) < 1e-3f; };
        return near(x, o.x) && near(y, o.y) && near(width, o.width) && near(height, o.height);
    }
};

} // namespace engine
