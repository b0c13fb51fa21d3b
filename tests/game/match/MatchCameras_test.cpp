/*
 * Checks the cameras that MatchCameras::build creates: where each one stands, which one draws, and
 * how the main camera passes from one behaviour to the next. Preparing a delivery runs the reset
 * behaviour, which places the camera and shortly afterwards enables the follow; a stroke swaps the
 * follow for the look-at. The tests play the match's part by enabling those behaviours and moving
 * the ball themselves. Net practice breaks the chain, since its reset keeps a fixed pose and
 * starts no follow.
 */
#include "../../engine/core/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "game/core/MenuManger.h"
#include "game/match/CameraFollow.h"
#include "game/match/CameraLookAt.h"
#include "game/match/ResetCam.h"
#include "game/presentation/CutManager.h"
#include "game/scenes/MatchCameras.h"
#include "game/scenes/SceneLayers.h"
#include "game/scenes/StadiumDressing.h"

#include <string>

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr Vector3 kRelease{0.62f, 1.72f, 8.23f};

void expectNear(const Vector3& got, const Vector3& want, float tol, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, tol) << what;
    EXPECT_NEAR(got.y, want.y, tol) << what;
    EXPECT_NEAR(got.z, want.z, tol) << what;
}

// Viewport coordinates run from 0 to 1 across the picture; the 0.05 margin refuses points at the
// very edge. The test on z is needed because a point behind the camera can also project inside
// that range.
bool inPicture(const engine::Camera& cam, const Vector3& p) {
    const Vector3 v = cam.WorldToViewportPoint(p);
    return v.z > 0 && v.x > 0.05f && v.x < 0.95f && v.y > 0.05f && v.y < 0.95f;
}

// The match's cameras with the ball resting at the bowler's release point.
class MatchCamerasTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Cleared before and after each test, so stored settings neither affect these checks nor
        // outlive them.
        engine::PlayerPrefs::DeleteAll();
        ball = GameObject::Create("Ball");
        ball->tag = "ball";
        ball->transform().setPosition(kRelease);
        // The net pose must exist before build, which is given a pointer to its transform.
        GameObject* net = GameObject::Create("NetCam");
        net->transform().setPosition({0.6835732f, 2.6f, 15.5f});
        net->transform().setEulerAngles({8, 180, 0});
        netPose = &net->transform();
        cams = MatchCameras::build(nullptr, ball, netPose);
        // One frame lets the new components start before a test drives them.
        frames(1);
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::PlayerPrefs::DeleteAll();
    }
    engine::Transform& cam() { return cams.mainCamera->transform(); }
    void expectResetPose() {
        expectNear(cam().position(), StadiumDressing::cameraResetPosition, 1e-4f, "reset position");
        EXPECT_LT(
            engine::Quaternion::Angle(cam().rotation(), engine::Quaternion::Euler(StadiumDressing::cameraResetEuler)),
            0.01f);
    }
    // What the match does at every delivery preparation.
    void prepareDelivery() {
        cams.follow->setEnabled(false);
        cams.lookAt->setEnabled(false);
        // Enabled before the call because in net practice reset() switches the component off
        // again; the other order would leave it on.
        cams.reset->setEnabled(true);
        cams.reset->reset();
    }

    GameObject* ball = nullptr;
    engine::Transform* netPose = nullptr;
    MatchCameras::Objects cams;
};

} // namespace

TEST_F(MatchCamerasTest, ResetPlacesTheCameraAndHandsOverToTheFollowAfterAHundredthOfASecond) {
    // Moves the camera away first, so finding it at the reset pose proves that the reset put it
    // there.
    cam().setPosition({5, 5, 5});
    prepareDelivery();
    expectResetPose();

    // 0.005 s is short of the 0.01 s wait; the next frame brings it to 0.011 s and the hand-over
    // happens.
    engine::GameLoop::runFrame(0.005f);
    EXPECT_FALSE(cams.follow->enabled()) << "not before 0.01 s";
    EXPECT_TRUE(cams.reset->enabled());
    engine::GameLoop::runFrame(0.006f);
    EXPECT_TRUE(cams.follow->enabled());
    EXPECT_FALSE(cams.reset->enabled());
    frames(3);
    // With the ball in the bowler's hand the follow camera holds the reset pose.
    EXPECT_NEAR(cam().position().x, StadiumDressing::cameraResetPosition.x, 1e-4f);
    EXPECT_NEAR(cam().position().y, StadiumDressing::cameraResetPosition.y, 1e-4f);
    // Looser than x and y: the follow derives z from the ball, 8.23 plus its offset, which need
    // only come close to the reset pose.
    EXPECT_NEAR(cam().position().z, StadiumDressing::cameraResetPosition.z, 0.01f);
}

TEST_F(MatchCamerasTest, FollowKeepsLineAndHeightAndTracksTheBallAlongThePitch) {
    prepareDelivery();
    frames(1);
    ASSERT_TRUE(cams.follow->enabled());
    const engine::Quaternion turned = cam().rotation();
    // The two positions differ on every axis, but only z may reach the camera: from 1 to -9 it
    // moves by 10, while x and height stay fixed.
    for (const Vector3& at : {Vector3{2.5f, 0.3f, 1.0f}, Vector3{-1.0f, 3.0f, -9.0f}}) {
        ball->transform().setPosition(at);
        frames(1);
        expectNear(cam().position(), {0.6835732f, 7.044452f, at.z + MatchCameras::followOffset.z}, 1e-4f, "following");
        EXPECT_EQ(cam().rotation(), turned) << "the follow camera never turns";
    }

    // A cut-scene owns the picture: the camera waits where it is.
    auto* cuts = GameObject::Create("CutManager")->AddComponent<CutManager>();
    ASSERT_EQ(CutManager::instance, cuts);
    // Without this frame the director's own start could close the scene that is opened on the next
    // line.
    frames(1); // the director starts with every scene closed
    cuts->state = CutManager::CutState::ENTRACE;
    const Vector3 held = cam().position();
    ball->transform().setPosition({0, 1, 4});
    frames(1);
    // Compared exactly, since a held camera must not drift at all while the ball moves on.
    EXPECT_EQ(cam().position(), held);
    cuts->state = CutManager::CutState::OFF;
    frames(1);
    // When the scene closes the camera is back at its place behind the ball within one frame.
    EXPECT_NEAR(cam().position().z, 4 + MatchCameras::followOffset.z, 1e-4f);
}

TEST_F(MatchCamerasTest, LookAtWaitsUntilTheBallIsFarEnoughUpThePitch) {
    prepareDelivery();
    frames(1);
    cams.follow->setEnabled(false); // the stroke's hand-over
    cams.lookAt->setEnabled(true);
    const engine::Quaternion before = cam().rotation();
    // z + 30 must pass 20.
    for (float z : {-14.0f, -10.0f}) {
        // -14 gives 16 and -10 gives exactly 20; neither is more than 20, so the camera must not
        // turn yet.
        ball->transform().setPosition({6, 2, z});
        frames(1);
        EXPECT_EQ(cam().rotation(), before) << "z " << z;
    }
    // -9.5 + 30 = 20.5, just past the limit.
    const Vector3 struck{6, 2, -9.5f};
    ball->transform().setPosition(struck);
    frames(1);
    const Vector3 towards = (struck - cam().position()).normalized();
    // Both vectors have length 1, so 0.9999 allows an error of less than one degree.
    EXPECT_GT(Vector3::Dot(cam().forward(), towards), 0.9999f);
}

TEST_F(MatchCamerasTest, NetPracticeTakesTheNetPoseAndStaysThere) {
    GameObject* menu = GameObject::Create("Canvas");
    // The reset learns the mode from this object; tests that create none get the ordinary match
    // pose.
    auto* mm = menu->AddComponent<MenuManger>();
    mm->mode = MenuManger::GAMEMODE::NETPRACTICE;
    prepareDelivery();
    expectNear(cam().position(), netPose->position(), 1e-5f, "net pose");
    EXPECT_EQ(cam().rotation(), netPose->rotation());
    // Neither behaviour stays on, so nothing is left to pull the camera off the net pose.
    EXPECT_FALSE(cams.follow->enabled());
    EXPECT_FALSE(cams.reset->enabled());

    // A follow still running would move the camera along z with this change.
    ball->transform().setPosition({0.5f, 1.0f, -4.0f});
    frames(5);
    expectNear(cam().position(), netPose->position(), 1e-5f, "still at the net pose");
}

TEST_F(MatchCamerasTest, MainCameraFramesThePitchAndAShownRigDrawsOverIt) {
    // The camera has to be found by this name as well as through the returned struct.
    EXPECT_EQ(GameObject::Find("Main Camera"), cams.mainCamera);
    EXPECT_EQ(engine::Camera::current(), cams.camera);
    for (int layer : {SceneLayers::Default, SceneLayers::Player, SceneLayers::Umpire, SceneLayers::Keeper,
                      SceneLayers::SecondPlayer, SceneLayers::Bowler, SceneLayers::Crowd})
        EXPECT_TRUE(cams.camera->rendersLayer(layer)) << layer;
    EXPECT_TRUE(inPicture(*cams.camera, StadiumDressing::batsmanStumps + Vector3{0, 0.7f, 0}));
    EXPECT_TRUE(inPicture(*cams.camera, kRelease));

    // Pairs each extra camera with the point it exists to show, so its framing is tested along
    // with its switching.
    struct Rig {
        GameObject* obj;
        const char* name;
        Vector3 subject;
    };
    const Rig rigs[] = {
        {cams.UmpireCam, "UmpireCam", MatchCameras::umpireSpot + Vector3{0, 1.3f, 0}},
        {cams.bowlercam, "bowlercam", StadiumDressing::bowlerStumps + Vector3{0, 0.5f, 0}},
        {cams.outcam, "outcam", StadiumDressing::batsmanStumps + Vector3{0, 0.4f, 0}},
        {cams.fieldCam, "fieldCam", Vector3{0, 0, 0}}, // the middle of the ground
    };
    for (const Rig& r : rigs) {
        SCOPED_TRACE(r.name);
        ASSERT_NE(r.obj, nullptr);
        EXPECT_EQ(r.obj->name, r.name);
        // An active rig takes over the picture, so one left on at the start would cover the main
        // camera.
        EXPECT_FALSE(r.obj->activeSelf()) << "hidden until the match shows it";
        auto* rigCam = r.obj->GetComponent<engine::Camera>();
        ASSERT_NE(rigCam, nullptr);
        EXPECT_TRUE(inPicture(*rigCam, r.subject));
        // An equal mask means that switching cameras never makes a layer disappear.
        EXPECT_EQ(rigCam->cullingMask, cams.camera->cullingMask);

        // Showing and hiding the object is the whole switch: the rig becomes current at once and
        // the main camera returns when it goes.
        r.obj->SetActive(true);
        EXPECT_EQ(engine::Camera::current(), rigCam);
        r.obj->SetActive(false);
        EXPECT_EQ(engine::Camera::current(), cams.camera);
    }
}

// The lens follows the moment: long behind the bowler's arm (the ball big enough to follow yet
// both sets of stumps in the picture), wide once a struck ball is watched, long again at the next
// delivery; the net camera keeps its own.
TEST_F(MatchCamerasTest, TheLensNarrowsForTheDeliveryAndWidensForTheStruckBall) {
    prepareDelivery();
    EXPECT_FLOAT_EQ(cams.camera->fieldOfView, MatchCameras::mainFieldOfView);
    EXPECT_TRUE(inPicture(*cams.camera, StadiumDressing::batsmanStumps + Vector3{0, 0.7f, 0}));
    EXPECT_TRUE(inPicture(*cams.camera, kRelease));

    cams.follow->setEnabled(false);
    cams.lookAt->setEnabled(true);
    // No frame runs after the look-at is enabled, so the lens has to widen on enabling and not on
    // a later update.
    EXPECT_GT(cams.camera->fieldOfView, 40.0f);

    prepareDelivery();
    EXPECT_FLOAT_EQ(cams.camera->fieldOfView, MatchCameras::mainFieldOfView);

    // The mode changes in the middle of the test, so the next preparation has to read it afresh to
    // choose the net lens.
    GameObject::Create("Canvas")->AddComponent<MenuManger>()->mode = MenuManger::GAMEMODE::NETPRACTICE;
    prepareDelivery();
    EXPECT_FLOAT_EQ(cams.camera->fieldOfView, MatchCameras::netFieldOfView);
}
