/*
 * Computes the geometry of an image without drawing it: drawRect shrinks a rectangle to the
 * sprite's aspect, and fillPolygon outlines the filled part of a rectangle. The two do not call
 * each other, and both work only from the fields and the rectangle passed in, changing nothing.
 */
#include "engine/ui/Image.h"

#include "engine/core/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {

Rect Image::drawRect(const Rect& rect) const {
    if (!preserveAspect || !sprite || sprite->width() <= 0 || sprite->height() <= 0 || rect.height <= 0) return rect;
    const float aspect = static_cast<float>(sprite->width()) / static_cast<float>(sprite->height());
    Rect r = rect;
    // A rectangle wider than the sprite keeps its height, otherwise its width; the spare length is
    // split evenly. A 200x100 sprite in a 100x100 rectangle becomes 100x50, raised by 25.
    if (rect.width / rect.height > aspect) {
        r.width = rect.height * aspect;
        r.x += (rect.width - r.width) * 0.5f;
    } else {
        r.height = rect.width / aspect;
        r.y += (rect.height - r.height) * 0.5f;
    }
    return r;
}

std::vector<Vector2> Image::fillPolygon(const Rect& r) const {
    // Without a fill method fillAmount is ignored and the whole rectangle is returned.
    const float amount = fillMethod == FillMethod::None ? 1.0f : Mathf::Clamp01(fillAmount);
    if (amount <= 0.0f) return {};
    auto box = [](Rect b) { return std::vector<Vector2>{b.min(), {b.xMax(), b.y}, b.max(), {b.x, b.yMax()}}; };
    switch (fillMethod) {
    case FillMethod::None: return box(r);
    case FillMethod::Horizontal: {
        Rect b = r;
        b.width = r.width * amount;
        if (fillOrigin == Origin::Right) b.x = r.xMax() - b.width;
        return box(b);
    }
    case FillMethod::Vertical: {
        Rect b = r;
        b.height = r.height * amount;
        if (fillOrigin == Origin::Top) b.y = r.yMax() - b.height;
        return box(b);
    }
    case FillMethod::Radial360: break;
    }

    // Angles are measured in the unit square, so a quarter of the fill is a quarter of the sweep
    // whatever the rectangle's shape.
    float start = 0;
    switch (fillOrigin) {
    case Origin::Bottom: start = -90; break;
    case Origin::Right: start = 0; break;
    case Origin::Top: start = 90; break;
    case Origin::Left: start = 180; break;
    }
    const float sweep = 360.0f * amount * (fillClockwise ? -1.0f : 1.0f);
    const Vector2 c = r.center();
    auto onEdge = [&](float deg) {
        float a = deg * Mathf::Deg2Rad;
        float dx = std::cos(a), dy = std::sin(a);
        // Dividing by the larger component pushes the point from the unit circle out to the
        // square's edge, so 45 degrees lands exactly on a corner.
        float m = std::max(std::fabs(dx), std::fabs(dy));
        return Vector2{c.x + dx / m * r.width * 0.5f, c.y + dy / m * r.height * 0.5f};
    };
    std::vector<Vector2> fan{c, onEdge(start)};
    // The corners passed on the way, then the end of the sweep.
    const float end = start + sweep;
    const float step = sweep < 0 ? -90.0f : 90.0f;
    // Corners lie at 45 degrees plus multiples of 90. This picks the one at or behind the start,
    // so the loop's first step reaches the first corner ahead. From Left, clockwise, half filled:
    // start 180, end 0, corner 225, then 135 and 45 are added.
    float corner =
        (sweep < 0 ? std::ceil((start - 45.0f) / 90.0f - 1e-4f) : std::floor((start - 45.0f) / 90.0f + 1e-4f)) * 90.0f +
        45.0f;
    for (corner += step; sweep < 0 ? corner > end : corner < end; corner += step) fan.push_back(onEdge(corner));
    fan.push_back(onEdge(end));
    // Counter-clockwise outline: a clockwise sweep is listed backwards after the centre.
    if (sweep < 0) std::reverse(fan.begin() + 1, fan.end());
    return fan;
}

} // namespace engine
