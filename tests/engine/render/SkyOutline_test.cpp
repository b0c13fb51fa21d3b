/*
 * Checks skyOutline, which returns the part of the picture where sky may show, as a convex polygon
 * in coordinates from -1 to 1. One test measures the polygon's area for several camera heights,
 * pitches and wall tops. The other projects directions just above and just below the horizon and
 * asks whether they land inside it.
 */
#include "../core/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/SkyOutline.h"

#include <cmath>

using namespace engine;

namespace {
class SkyOutlineTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        camera = GameObject::Create("cam")->AddComponent<Camera>();
        camera->fieldOfView = 50;
    }
    void pose(Vector3 at, Vector3 euler) {
        camera->transform().localPosition = at;
        camera->transform().setLocalEulerAngles(euler);
    }
    // Inside or on the border of a convex polygon wound counter-clockwise.
    static bool inside(const std::vector<Vector2>& polygon, Vector2 p, float slack = 1e-4f) {
        // The cross product turns negative when the point lies to the right of an edge, which is
        // outside for this winding. An empty polygon has no edges and would contain every point,
        // so check the corner count before relying on this.
        for (size_t i = 0; i < polygon.size(); ++i) {
            const Vector2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
            if ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) < -slack) return false;
        }
        return true;
    }
    static float area(const std::vector<Vector2>& polygon) {
        // Sums the cross products of neighbouring corners. The result is positive for
        // counter-clockwise winding and negative otherwise, so comparing areas checks the winding
        // too.
        float twice = 0;
        for (size_t i = 0; i < polygon.size(); ++i) {
            const Vector2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
            twice += a.x * b.y - b.x * a.y;
        }
        return twice / 2;
    }
    // Where a direction from the eye lands in the picture, in -1..1.
    Vector2 onPicture(Vector3 direction) const {
        // Viewport coordinates run from 0 to 1 and are stretched to -1..1. The direction must
        // point ahead of the camera, since a point behind it does not project to a meaningful
        // place.
        Vector3 v = camera->WorldToViewportPoint(camera->transform().position() + direction * 100.0f);
        return {v.x * 2 - 1, v.y * 2 - 1};
    }
    Camera* camera = nullptr;
    const std::vector<Vector2> wholePicture{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
};
} // namespace

TEST_F(SkyOutlineTest, WithinWallsOnlyThePictureAboveTheEyesLevel) {
    struct Case {
        const char* what;
        Vector3 at, euler;
        float wallTop, area; // of the outline; the whole picture is 4
    };
    // The horizon cuts the sky while the eye is below wallTop. An eye at 2 under walls of 12 gets
    // the cut and one at 45 does not, while an infinite wallTop applies it at any height.
    const Case cases[] = {
        {"level, inside the stands", {0, 2, 0}, {0, 0, 0}, 12, 2},
        {"looking up, all sky", {0, 2, 0}, {-60, 0, 0}, 12, 4},
        {"looking down at the pitch, none", {0, 2, 0}, {80, 30, 0}, 12, 0},
        {"above the stands, the whole picture", {0, 45, 60}, {40, 180, 0}, 12, 4},
        {"no walls, the whole picture", {0, 2, 0}, {80, 0, 0}, 0, 4},
        {"over a ground drawn without depth, never under the horizon", {0, 45, 0}, {0, 0, 0}, Mathf::Infinity, 2},
    };
    for (const Case& c : cases) {
        pose(c.at, c.euler);
        const std::vector<Vector2> outline = skyOutline(*camera, c.wallTop);
        EXPECT_NEAR(area(outline), c.area, 1e-4f) << c.what;
        if (c.area == 4) {
            EXPECT_EQ(outline, wholePicture) << c.what;
        }
        if (c.area == 0) {
            EXPECT_TRUE(outline.empty()) << c.what;
        }
    }
}

TEST_F(SkyOutlineTest, TheCutFollowsTheHorizonOfAPitchedAndRolledCamera) {
    // The eye at height 3 is below the wall top of 12, so the cut applies, and the roll makes it
    // cross the picture at a slant.
    pose({5, 3, -20}, {-8, 35, 20});
    const std::vector<Vector2> outline = skyOutline(*camera, 12);
    ASSERT_GE(outline.size(), 3u);
    int seen = 0;
    for (float bearing = 0; bearing < 360; bearing += 2) {
        const float b = bearing * Mathf::Deg2Rad;
        const Vector3 level{std::sin(b), 0, std::cos(b)};
        // Directions to the side or behind are skipped, because onPicture() is of no use for them.
        if (Vector3::Dot(level, camera->transform().forward()) < 0.3f) continue; // not in front
        const Vector2 p = onPicture(level);
        if (std::fabs(p.x) > 0.98f || std::fabs(p.y) > 0.98f) continue; // not in the picture
        ++seen;
        // A rise of 0.02 on a level direction of length 1 is about 1.1 degrees, so the cut must
        // follow the horizon at least that closely.
        EXPECT_TRUE(inside(outline, onPicture(level + Vector3{0, 0.02f, 0}))) << bearing << ": just above";
        EXPECT_FALSE(inside(outline, onPicture(level - Vector3{0, 0.02f, 0}))) << bearing << ": just below";
    }
    // Without this count the test would also pass if each bearing had been skipped.
    EXPECT_GT(seen, 5) << "the horizon crosses the picture";
}
