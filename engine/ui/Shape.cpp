/*
 * Collects triangles, lines and discs and turns them into one list of coloured triangles. Points
 * are stored as the fractions they were given and scaled only in inRect, so one drawing fits any
 * rectangle without being rebuilt. The result is grouped by kind: filled triangles first, then
 * lines, then discs, whatever order they were added in.
 */
#include "engine/ui/Shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

Color times(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

} // namespace

void Shape::clear() {
    triangles_.clear();
    lines_.clear();
    discs_.clear();
}

void Shape::triangle(Vector2 a, Vector2 b, Vector2 c, const Color& paint) { triangles_.push_back({a, b, c, paint}); }

void Shape::rectangle(Vector2 min, Vector2 max, const Color& paint) {
    triangle(min, {max.x, min.y}, max, paint);
    triangle(min, max, {min.x, max.y}, paint);
}

void Shape::line(Vector2 from, Vector2 to, float width, const Color& paint) {
    lines_.push_back({from, to, width, paint});
}

void Shape::disc(Vector2 centre, float radius, const Color& paint, int segments) {
    // Fewer than three wedges enclose no area, and zero would divide by zero in inRect, so 0
    // becomes 3.
    discs_.push_back({centre, radius, paint, std::max(3, segments)});
}

std::vector<Shape::Triangle> Shape::inRect(const Rect& rect, const Color& tintWith) const {
    std::vector<Triangle> out;
    auto place = [&](Vector2 p) { return Vector2{rect.x + p.x * rect.width, rect.y + p.y * rect.height}; };
    for (const Triangle& t : triangles_) out.push_back({place(t.a), place(t.b), place(t.c), times(t.color, tintWith)});
    for (const Line& l : lines_) {
        const Vector2 a = place(l.from), b = place(l.to);
        const float dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
        // A line whose ends meet has no direction to take a side from, and its length would be a
        // zero divisor below.
        if (length <= 0.0f) continue;
        // Half the width either side of the line, across it.
        const Vector2 side{-dy / length * l.width * 0.5f, dx / length * l.width * 0.5f};
        const Color c = times(l.color, tintWith);
        // A line from (0, 0) to (10, 0) of width 2 has side (0, 1), so its corners lie at y -1 and
        // 1.
        const Vector2 a0{a.x - side.x, a.y - side.y}, a1{a.x + side.x, a.y + side.y};
        const Vector2 b0{b.x - side.x, b.y - side.y}, b1{b.x + side.x, b.y + side.y};
        out.push_back({a0, b0, b1, c});
        out.push_back({a0, b1, a1, c});
    }
    for (const Disc& d : discs_) {
        // Only the centre is scaled; the radius is not, so a disc stays round in a rectangle that
        // is not square.
        const Vector2 centre = place(d.centre);
        const Color c = times(d.color, tintWith);
        const float step = 2.0f * std::numbers::pi_v<float> / static_cast<float>(d.segments);
        for (int i = 0; i < d.segments; ++i) {
            const float a0 = step * static_cast<float>(i), a1 = step * static_cast<float>(i + 1);
            out.push_back({centre,
                           {centre.x + d.radius * std::cos(a0), centre.y + d.radius * std::sin(a0)},
                           {centre.x + d.radius * std::cos(a1), centre.y + d.radius * std::sin(a1)},
                           c});
        }
    }
    return out;
}

} // namespace engine
