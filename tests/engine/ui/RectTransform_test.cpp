/*
 * Checks the arithmetic that turns anchors, pivot, position and size into rectangles, and the
 * mapping between window pixels and the 1920x1080 reference screen. The rectangle tests build
 * objects under a canvas, set their fields and read worldRect() straight away, with no frame run
 * in between. The viewport test needs no world: it fits windows of several shapes and converts
 * points both ways.
 */
#include "UiFixture.h"
#include "engine/input/Viewport.h"

#include <cmath>

using namespace engine;

namespace {
struct Placement {
    const char* what;
    // Each axis is resolved on its own: size is added to the span between the anchors, and pos
    // places the pivot relative to that span. The bottom bar spans 1920, so it is 1920 - 100 =
    // 1820 wide and starts at 960 - 0.5 * 1820 = 50.
    Vector2 anchorMin, anchorMax, pivot, pos, size;
    Rect expected; // on the 1920x1080 reference screen
};
::testing::AssertionResult near(Vector2 a, Vector2 b) {
    if (std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ") is not (" << b.x << ", " << b.y << ")";
}
} // namespace

TEST_F(UiTest, RectsResolveFromAnchorsPivotAndSize) {
    const Placement cases[] = {
        {"fixed box at the centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {920, 535, 100, 50}},
        {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, {20, 10, 1880, 1060}},
        {"top-right corner, pivot at its own corner",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -10},
         {200, 100},
         {1710, 970, 200, 100}},
        {"bar stretched along the bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {-100, 80}, {50, 30, 1820, 80}},
        {"pivot moves the box, not the anchor",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 1},
         {0, 0},
         {100, 100},
         {960, 440, 100, 100}},
    };
    GameObject* root = canvas();
    for (const Placement& c : cases) {
        GameObject* o = GameObject::Create("o", root);
        auto& rt = RectTransform::of(*o);
        rt.anchorMin = c.anchorMin, rt.anchorMax = c.anchorMax, rt.pivot = c.pivot;
        rt.anchoredPosition = c.pos, rt.sizeDelta = c.size;
        Rect r = rt.worldRect();
        EXPECT_EQ(r, c.expected) << c.what << ": got " << r.x << "," << r.y << " " << r.width << "x" << r.height;
        // The local rectangle has the pivot as its origin: pivot (1, 1) on a 200 by 100 box gives
        // (-200, -100, 200, 100).
        EXPECT_EQ(rt.rect(), Rect(-c.pivot.x * r.width, -c.pivot.y * r.height, r.width, r.height)) << c.what;
    }
}

TEST_F(UiTest, RectsResolveThroughParentsAndTheirScale) {
    GameObject* root = canvas();
    // The canvas covers the screen whatever its own rect says.
    RectTransform::of(*root).sizeDelta = {-500, -500};
    GameObject* panel = box("panel", root, 100, 100, 400, 200);
    GameObject* quarter = GameObject::Create("quarter", panel);
    auto& q = RectTransform::of(*quarter);
    // Only the anchors are set, so the expected values also rely on a new RectTransform adding no
    // offset or size: x runs from 100 + 0.5 * 400 = 300 to 500.
    q.anchorMin = {0.5f, 0.5f};
    q.anchorMax = {1, 1};
    GameObject* plain = GameObject::Create("plain", panel); // no RectTransform: covers its parent

    EXPECT_EQ(RectTransform::of(*root).worldRect(), Rect(0, 0, 1920, 1080));
    EXPECT_EQ(q.worldRect(), Rect(300, 200, 200, 100));
    EXPECT_EQ(RectTransform::frameOf(*plain).worldRect(), Rect(100, 100, 400, 200));

    // Scaling the panel about its pivot (its bottom-left corner here) scales its children too.
    panel->transform().localScale = {0.5f, 0.5f, 1};
    EXPECT_EQ(RectTransform::of(*panel).worldRect(), Rect(100, 100, 200, 100));
    // The distance from the panel's pivot halves along with the size: x is 100 + 0.5 * 200, y is
    // 100 + 0.5 * 100.
    EXPECT_EQ(q.worldRect(), Rect(200, 150, 100, 50));
}

TEST(Viewport, LetterboxesTheReferenceScreenInsideAnyWindow) {
    struct Case {
        float w, h;
        Rect picture; // window pixels, from the top-left
    } cases[] = {
        {1280, 720, {0, 0, 1280, 720}}, // same shape: no bars
        {1000, 1000, {0, 218.75f, 1000, 562.5f}}, // square: bars above and below
        {2400, 1080, {240, 0, 1920, 1080}}, // wider: bars at the sides
    };
    for (const Case& c : cases) {
        // The tighter axis sets the scale: at 1000x1000 the width gives 1000 / 1920, the picture
        // is 562.5 high, and the remaining 437.5 is split into two bars of 218.75.
        const Viewport v = Viewport::fit(c.w, c.h);
        EXPECT_EQ(Rect(v.x, v.y, v.width, v.height), c.picture) << c.w << "x" << c.h;
        // The picture's top-left window corner is the reference screen's top-left, y up.
        EXPECT_TRUE(near(v.windowToReference({c.picture.x, c.picture.y}), {0, 1080})) << c.w << "x" << c.h;
        EXPECT_TRUE(
            near(v.windowToReference({c.picture.x + c.picture.width, c.picture.y + c.picture.height}), {1920, 0}));
        EXPECT_TRUE(near(v.windowToReference({c.w / 2, c.h / 2}), {960, 540}));
        for (Vector2 p : {Vector2{123, 456}, Vector2{1919, 1}, Vector2{0, 0}})
            EXPECT_TRUE(near(v.windowToReference(v.referenceToWindow(p)), p));
    }
    // A point on a bar lies off the reference screen.
    EXPECT_GT(Viewport::fit(1000, 1000).windowToReference({500, 100}).y, 1080.0f);
    // The side bar is 240 wide, so x = 100 lies left of the picture and must come out negative,
    // not clamped to 0.
    EXPECT_LT(Viewport::fit(2400, 1080).windowToReference({100, 540}).x, 0.0f);
    EXPECT_TRUE(near(Viewport::fit(1280, 720).referenceToWindow({960, 1080}), {640, 0}));
}
