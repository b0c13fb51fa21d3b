/*
 * Casts rays at colliders and checks what each hit reports: the collider, its body, the distance,
 * point and normal. No test here takes a physics step, so the queries themselves must pick up new
 * objects, moved transforms and changed scales. Expected distances come from the shape's centre
 * less its half-size or radius along the ray.
 */
#include "PhysicsFixture.h"

using namespace engine;

namespace {
// The box keeps its default 1 m size, so its faces lie 0.5 m from the position: one at z = 5 is
// first met at 4.5.
GameObject* makeBox(const char* name, const Vector3& position, int layer = 0, bool trigger = false) {
    GameObject* o = GameObject::Create(name);
    o->transform().localPosition = position;
    o->layer = layer;
    o->AddComponent<BoxCollider>()->setIsTrigger(trigger);
    return o;
}
} // namespace

TEST_F(PhysicsTest, RaycastFindsTheNearestColliderOnTheMaskedLayers) {
    GameObject* nearBox = makeBox("near", {0, 0, 5}, 3);
    GameObject* farBox = makeBox("far", {0, 0, 10});
    RaycastHit hit;
    // The direction has length 2, yet the distance must come back in metres as 4.5, not as 2.25
    // multiples of the direction.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 2}, 100, hit)); // any length of direction
    EXPECT_EQ(hit.collider, nearBox->GetComponent<BoxCollider>());
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    EXPECT_EQ(hit.transform(), &nearBox->transform());

    // Clearing bit 3 leaves out the near box's layer, so the ray carries on to the far box on
    // layer 0.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, hit, ~(1 << 3)));
    EXPECT_EQ(hit.collider, farBox->GetComponent<BoxCollider>());
    // Stops at 4 m, short of the near face at 4.5.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.0f));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, -1}, 100));
}

TEST_F(PhysicsTest, RaycastSeesTriggersUnlessAskedNotTo) {
    GameObject* zone = makeBox("zone", {0, 0, 5}, 0, true);
    GameObject* wall = makeBox("wall", {0, 0, 10});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
    EXPECT_EQ(hit.collider, zone->GetComponent<BoxCollider>());
    // The ignored zone must not block the ray either: the hit is the wall behind it.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, hit, Physics::AllLayers, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider, wall->GetComponent<BoxCollider>());
}

// A ray names the child collider of a body it hits, and sees game code's moves at once.
TEST_F(PhysicsTest, RaycastNamesChildCollidersAndSeesMovesBeforeTheStep) {
    GameObject* fielder = GameObject::Create("fielder");
    fielder->transform().localPosition = {0, 0, 5};
    fielder->AddComponent<Rigidbody>()->setIsKinematic(true);
    fielder->AddComponent<CapsuleCollider>(); // radius 0.5, from y -1 to 1
    GameObject* hand = GameObject::Create("hand", fielder);
    hand->transform().localPosition = {2, 0, 0};
    hand->AddComponent<SphereCollider>()->setRadius(0.2f);
    RaycastHit hit;
    // At x = 2 the ray clears the capsule, which reaches only x = 0.5, and meets the hand at 5 -
    // 0.2 = 4.8. The hand has no body of its own, so the hit gives its parent's.
    ASSERT_TRUE(Physics::Raycast({2, 0, 0}, {0, 0, 1}, 100, hit));
    EXPECT_EQ(hit.collider, hand->GetComponent<SphereCollider>());
    EXPECT_EQ(hit.rigidbody(), fielder->GetComponent<Rigidbody>());
    EXPECT_NEAR(hit.distance, 4.8f, 1e-3f);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
    EXPECT_EQ(hit.collider, fielder->GetComponent<CapsuleCollider>());

    // Only the parent moves, and no step follows: the hand must be found at 8 - 0.2 = 7.8, where a
    // stale shape would still give 4.8.
    fielder->transform().localPosition = {0, 0, 8};
    ASSERT_TRUE(Physics::Raycast({2, 0, 0}, {0, 0, 1}, 100, hit));
    EXPECT_NEAR(hit.distance, 7.8f, 1e-3f);
}

// Shapes take the object's world scale, centre and axes: seen through rays from the side.
TEST_F(PhysicsTest, CollidersFollowWorldScaleCentreAndAxis) {
    GameObject* rig = GameObject::Create("rig");
    rig->transform().localScale = {2, 2, 2};
    rig->transform().localRotation = Quaternion::Euler(0, 90, 0); // local z is world x
    GameObject* part = GameObject::Create("part", rig);
    auto* box = part->AddComponent<BoxCollider>();
    box->setSize({1, 1, 0.5f});
    box->setCenter({0, 0, 1}); // 2 m along world x once scaled and turned
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({10, 0, 0}, {-1, 0, 0}, 100, hit));
    EXPECT_NEAR(hit.point.x, 2.5f, 1e-3f); // half of 0.5 * 2 beyond the centre
    // Straight down through the scaled centre at x = 2: half the height of 1, doubled, puts the
    // top at y = 1.
    ASSERT_TRUE(Physics::Raycast({2, 10, 0}, {0, -1, 0}, 100, hit));
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-3f);

    rig->transform().localScale = {1, 1, 1}; // picked up at once
    ASSERT_TRUE(Physics::Raycast({10, 0, 0}, {-1, 0, 0}, 100, hit));
    // Unscaled, the centre is 1 m out and the half depth 0.25, giving 1.25.
    EXPECT_NEAR(hit.point.x, 1.25f, 1e-3f);

    // A capsule lying along x: 3 m long with its caps.
    GameObject* beam = GameObject::Create("beam");
    // Set far along z so that the rays at z = 20 miss the rig's box near the origin.
    beam->transform().localPosition = {0, 0, 20};
    auto* capsule = beam->AddComponent<CapsuleCollider>();
    capsule->setRadius(0.25f);
    capsule->setHeight(3);
    // 0 picks the x axis. Were the capsule upright, the two rays below would find 0.25 and 1.5 the
    // other way round.
    capsule->setDirection(0);
    ASSERT_TRUE(Physics::Raycast({10, 0, 20}, {-1, 0, 0}, 100, hit));
    EXPECT_NEAR(hit.point.x, 1.5f, 1e-3f);
    ASSERT_TRUE(Physics::Raycast({0, 10, 20}, {0, -1, 0}, 100, hit));
    EXPECT_NEAR(hit.point.y, 0.25f, 1e-3f);
}
