/*
 * Checks which camera is shown, which layers a camera draws and where world points land on the
 * screen. Each test builds its cameras through one helper, then reads the choice back from static
 * lookups that weigh the live cameras against each other. Depth, enabled state and the order of
 * switching on therefore all matter within a test.
 */
#include "../core/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {
// Depth is assigned after AddComponent, so the lookups must go by its current value, not the one
// at attachment.
Camera* cameraAt(const char* name, Vector3 position, Vector3 euler = {}, float depth = 0) {
    GameObject* o = GameObject::Create(name);
    o->transform().localPosition = position;
    o->transform().setLocalEulerAngles(euler);
    Camera* c = o->AddComponent<Camera>();
    c->depth = depth;
    return c;
}
} // namespace

using CameraTest = EngineTest;

TEST_F(CameraTest, TheShownCameraIsTheEnabledActiveOneWithTheHighestDepth) {
    EXPECT_EQ(Camera::current(), nullptr);
    Camera* low = cameraAt("low", {}, {}, -1);
    Camera* high = cameraAt("high", {}, {}, 5);
    Camera* mid = cameraAt("mid", {}, {}, 2);
    EXPECT_EQ(Camera::current(), high);
    high->setEnabled(false);
    EXPECT_EQ(Camera::current(), mid);
    mid->gameObject().SetActive(false);
    EXPECT_EQ(Camera::current(), low);
    high->setEnabled(true);
    EXPECT_EQ(Camera::current(), high);
    GameObject::Destroy(&high->gameObject());
    // A frame runs first, so the destroyed camera need not drop out at once.
    frames(1);
    EXPECT_EQ(Camera::current(), low);
    // Equal depths: the one switched on last shows.
    Camera* second = cameraAt("second", {}, {}, -1);
    EXPECT_EQ(Camera::current(), second);
    // Off and on again makes this the latest of the two at depth -1; mid, at depth 2, is still
    // inactive and does not compete.
    low->setEnabled(false);
    low->setEnabled(true);
    EXPECT_EQ(Camera::current(), low);
}

TEST_F(CameraTest, MainIsTheTaggedCameraElseTheShownOne) {
    Camera* shown = cameraAt("shown", {}, {}, 3);
    EXPECT_EQ(Camera::main(), shown);
    // Depth 0 is below 3, so the tag alone decides main() and leaves current() unchanged.
    Camera* tagged = cameraAt("tagged", {}, {}, 0);
    tagged->gameObject().tag = "MainCamera";
    EXPECT_EQ(Camera::main(), tagged);
    EXPECT_EQ(Camera::current(), shown);
}

TEST_F(CameraTest, CullingMaskSelectsLayers) {
    Camera* c = cameraAt("c", {});
    EXPECT_TRUE(c->rendersLayer(0));
    EXPECT_TRUE(c->rendersLayer(31));
    c->cullingMask = (1 << 5) | (1 << 8);
    EXPECT_FALSE(c->rendersLayer(0));
    EXPECT_TRUE(c->rendersLayer(5));
    EXPECT_TRUE(c->rendersLayer(8));
    // Only 0 to 31 have a bit in the mask; shifting a 32-bit value by -1 or 32 is undefined.
    EXPECT_FALSE(c->rendersLayer(-1));
    EXPECT_FALSE(c->rendersLayer(32));
}

TEST_F(CameraTest, ProjectsWorldPointsOntoTheReferenceScreen) {
    // At the origin looking along +z (left-handed: +x is to the right, +y up).
    Camera* c = cameraAt("c", {0, 0, 0});
    c->fieldOfView = 60;
    const float edge = std::tan(30.0f * Mathf::Deg2Rad); // top of the view at one metre
    struct Case {
        Vector3 world, screen;
    };
    // Pixels count from the bottom left of 1920 x 1080, and z stays the distance ahead. In the
    // last row half the view's height gives y = 540 + 0.5 * 540 = 810.
    const Case cases[] = {
        {{0, 0, 10}, {960, 540, 10}},
        {{0, edge * 4, 4}, {960, 1080, 4}},
        {{0, -edge * 4, 4}, {960, 0, 4}},
        {{edge * Camera::aspect * 2, 0, 2}, {1920, 540, 2}},
        {{-edge * Camera::aspect, edge * 0.5f, 1}, {0, 810, 1}},
    };
    for (const Case& k : cases) {
        Vector3 s = c->WorldToScreenPoint(k.world);
        EXPECT_NEAR(s.x, k.screen.x, 0.05f) << k.world.x << "," << k.world.y << "," << k.world.z;
        EXPECT_NEAR(s.y, k.screen.y, 0.05f);
        EXPECT_NEAR(s.z, k.screen.z, 1e-4f);
    }
    EXPECT_LT(c->WorldToScreenPoint({0, 0, -3}).z, 0) << "behind the camera";

    // Turned to look along +x from (5, 2, 0): a point further along +x is in the middle, one
    // towards -z (the camera's right after a quarter turn to the right) is right of it.
    Camera* turned = cameraAt("turned", {5, 2, 0}, {0, 90, 0}, 1);
    // Viewport coordinates put the centre at 0.5; the distance is 15 - 5 = 10.
    Vector3 ahead = turned->WorldToViewportPoint({15, 2, 0});
    EXPECT_NEAR(ahead.x, 0.5f, 1e-4f);
    EXPECT_NEAR(ahead.y, 0.5f, 1e-4f);
    EXPECT_NEAR(ahead.z, 10, 1e-4f);
    EXPECT_GT(turned->WorldToViewportPoint({15, 2, -3}).x, 0.5f);
    EXPECT_GT(turned->WorldToViewportPoint({15, 4, 0}).y, 0.5f);
}
