/*
 * Checks the conventions of the rotation maths and how the vector and scalar helpers behave at
 * their limits. Rotations are mostly judged by where they send a vector or by the angle between
 * two of them, because different numbers can stand for the same turn. No state is shared, so the
 * tests can run in any order.
 */
#include "engine/core/Quaternion.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// The tolerance is absolute and applies per axis, so a failure shows which component is off.
void expectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
} // namespace

TEST(Quaternion, EulerTurnsLeftHandedYUp) {
    // Positive yaw turns forward towards +x; positive pitch tips forward downwards.
    expectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
    expectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down());
    expectNear(Quaternion::Euler(0, 0, 90) * Vector3::right(), Vector3::up());
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    // The rightmost factor reaches the vector first: 45 degrees about z, then 20 about x, then 30
    // about y.
    Quaternion composed = Quaternion::Euler(0, 30, 0) * Quaternion::Euler(20, 0, 0) * Quaternion::Euler(0, 0, 45);
    Vector3 v{0.3f, -0.5f, 0.8f};
    expectNear(Quaternion::Euler(20, 30, 45) * v, composed * v);
}

TEST(Quaternion, EulerAnglesRoundTrip) {
    const Vector3 cases[] = {{10, 20, 30}, {300, 45, 5}, {0, 270, 0}, {80, 190, 350}, {0, 0, 0}};
    for (const Vector3& e : cases) {
        Vector3 back = Quaternion::Euler(e).eulerAngles();
        // Different triples may name one orientation: compare the rotations.
        EXPECT_LT(Quaternion::Angle(Quaternion::Euler(back), Quaternion::Euler(e)), 0.05f)
            << e.x << "," << e.y << "," << e.z;
    }
    // This pitch is far from straight up or down, so the very same triple is expected back. The
    // tolerance is wider because the values are degrees, not unit-length components.
    expectNear(Quaternion::Euler(10, 20, 30).eulerAngles(), {10, 20, 30}, 1e-3f);
}

TEST(Quaternion, LookRotationPointsForwardKeepingUp) {
    Vector3 dir = Vector3{1, 0.5f, -2}.normalized();
    Quaternion q = Quaternion::LookRotation(dir);
    expectNear(q * Vector3::forward(), dir);
    EXPECT_NEAR(Vector3::Dot(q * Vector3::right(), Vector3::up()), 0.0f, 1e-4f); // no roll
    // A direction parallel to world up leaves the roll undetermined, so only the forward axis is
    // checked.
    expectNear(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up());
}

TEST(Quaternion, SlerpHalfwayAndTakesShortPath) {
    Quaternion a = Quaternion::Euler(0, 0, 0), b = Quaternion::Euler(0, 90, 0);
    EXPECT_LT(Quaternion::Angle(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)), 0.01f);
    // Negating all four components keeps the rotation but flips the sign of the dot product with
    // a. Blending without regard to that sign would go the long way round and miss the 45 degrees
    // expected halfway.
    Quaternion negB{-b.x, -b.y, -b.z, -b.w};
    EXPECT_LT(Quaternion::Angle(Quaternion::Slerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0)), 0.01f);
    EXPECT_LT(Quaternion::Angle(Quaternion::Slerp(a, b, 2.0f), b), 0.01f); // t is clamped
}

TEST(Vector3, LerpAndMoveTowards) {
    expectNear(Vector3::Lerp({0, 0, 0}, {10, 0, 0}, 0.25f), {2.5f, 0, 0});
    // A t of 1.5 stops at the end point, 10, where an unclamped blend would give 15.
    expectNear(Vector3::Lerp({0, 0, 0}, {10, 0, 0}, 1.5f), {10, 0, 0});
    expectNear(Vector3::MoveTowards({0, 0, 0}, {0, 0, 10}, 3), {0, 0, 3});
    expectNear(Vector3::MoveTowards({0, 0, 0}, {0, 0, 1}, 3), {0, 0, 1}); // never overshoots
    // The step of 10 is larger than the distance of 5, so the result lands on 0 and not on -5.
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(5, 0, 10), 0);
}
