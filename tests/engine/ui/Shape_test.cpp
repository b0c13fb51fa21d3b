#include "engine/ui/Shape.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Color;
using engine::Rect;
using engine::Shape;
using engine::Vector2;

namespace {

double area(const Shape::Triangle& t) {
    return std::abs((t.b.x - t.a.x) * (t.c.y - t.a.y) - (t.c.x - t.a.x) * (t.b.y - t.a.y)) / 2.0;
}

} // namespace

// Points are fractions of the rectangle: a drawing follows its rectangle wherever the layout puts it.
TEST(Shape, PointsArePlacedInTheRectangle) {
    Shape s;
    s.rectangle({0.25f, 0.5f}, {0.75f, 1.0f}, Color::white());
    const auto out = s.inRect(Rect{100, 200, 400, 100}, Color::white());
    ASSERT_EQ(out.size(), 2u);
    EXPECT_FLOAT_EQ(out[0].a.x, 200.0f);
    EXPECT_FLOAT_EQ(out[0].a.y, 250.0f);
    EXPECT_FLOAT_EQ(out[0].c.x, 400.0f);
    EXPECT_FLOAT_EQ(out[0].c.y, 300.0f);
    EXPECT_DOUBLE_EQ(area(out[0]) + area(out[1]), 200.0 * 50.0);
}

// A line keeps its width in reference pixels however the rectangle is stretched, and a disc its
// radius; both take the graphic's tint.
TEST(Shape, LinesAndDiscsKeepTheirPixelSize) {
    Shape s;
    s.line({0.0f, 0.5f}, {1.0f, 0.5f}, 4.0f, Color::white());
    s.disc({0.5f, 0.5f}, 10.0f, Color{1, 0, 0, 1}, 64);
    const auto out = s.inRect(Rect{0, 0, 300, 900}, Color{1, 1, 1, 0.5f});
    ASSERT_EQ(out.size(), 2u + 64u);
    EXPECT_NEAR(area(out[0]) + area(out[1]), 300.0 * 4.0, 1e-3);
    EXPECT_FLOAT_EQ(std::min({out[0].a.y, out[0].b.y, out[0].c.y}), 448.0f);
    double disc = 0;
    for (size_t i = 2; i < out.size(); ++i) disc += area(out[i]);
    EXPECT_NEAR(disc, 3.14159 * 100.0, 3.0);
    EXPECT_FLOAT_EQ(out[2].color.a, 0.5f);
    EXPECT_FLOAT_EQ(out[2].color.g, 0.0f);
}
