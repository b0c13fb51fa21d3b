#pragma once
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

#include <vector>

namespace engine {

// A drawing in its object's rectangle: filled triangles and lines of a set width, for charts and
// diagrams. Points are fractions of the rectangle (0,0 lower left, 1,1 upper right), so the
// drawing follows the layout; line widths are reference pixels. The owner rebuilds it when what
// it shows changes; drawing reads it as it stands.
class Shape : public Graphic {
public:
    struct Triangle {
        Vector2 a, b, c;
        Color color;
    };
    struct Line {
        Vector2 from, to;
        float width;
        Color color;
    };

    void clear();
    void triangle(Vector2 a, Vector2 b, Vector2 c, const Color& paint);
    void rectangle(Vector2 min, Vector2 max, const Color& paint); // two triangles
    void line(Vector2 from, Vector2 to, float width, const Color& paint);
    // A filled circle of `radius` reference pixels round `centre`, in `segments` wedges.
    void disc(Vector2 centre, float radius, const Color& paint, int segments = 16);

    const std::vector<Triangle>& triangles() const { return triangles_; }
    const std::vector<Line>& lines() const { return lines_; }

    // Everything as triangles in reference pixels inside `rect`, tinted by `tintWith` (the
    // graphic's colour and alpha): what the UI draws.
    std::vector<Triangle> inRect(const Rect& rect, const Color& tintWith) const;

private:
    std::vector<Triangle> triangles_;
    std::vector<Line> lines_;
    struct Disc {
        Vector2 centre;
        float radius;
        Color color;
        int segments;
    };
    std::vector<Disc> discs_;
};

} // namespace engine
