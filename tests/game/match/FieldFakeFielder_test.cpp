/*
 * Plays the lone fielder's staged run and throw, then the camera that trails a target, with time
 * counted in frames of 1/60 s. refresh() starts the run from the state the fixture or an earlier
 * pass left, and the throw swaps the ball he carries for the second one. The camera moves by
 * physics steps instead, so its test counts those.
 */
#include "../../engine/core/EngineFixture.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "game/match/FakeFielder.h"
#include "game/match/FakeFielderCamp.h"
#include "game/scenes/FigureBuilder.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// The lone fielder of the two-runs scene, with the balls before and after his throw, and its
// camera.
class FakeFielderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Animator::install();
        GameObject* figure = FigureBuilder::build({"FakeFielder", "fakefielder.json", nullptr, nullptr, {}});
        before = GameObject::Create("ball1", figure);
        after = GameObject::Create("ball2");
        after->SetActive(false);
        fielder = figure->AddComponent<FakeFielder>();
        fielder->fakeball1 = before;
        fielder->fakeball2 = after;
        animator = figure->GetComponent<engine::Animator>();
    }

    GameObject* before = nullptr;
    GameObject* after = nullptr;
    FakeFielder* fielder = nullptr;
    engine::Animator* animator = nullptr;
};

} // namespace

TEST_F(FakeFielderTest, RefreshedHeRunsInAtFiveMetresASecondAndThrowsTwoSecondsLater) {
    for (int pass = 0; pass < 2; ++pass) { // the scene plays again at the next two
        SCOPED_TRACE(pass);
        // The first pass leaves him about ten metres out with the balls swapped. He is put back
        // here so that z is the distance run; the balls and flags are for refresh() to restore.
        fielder->transform().localPosition = Vector3::zero();
        fielder->refresh();
        EXPECT_TRUE(before->activeSelf());
        EXPECT_FALSE(after->activeSelf());
        frames(114); // 1.9 s
        EXPECT_TRUE(fielder->run);
        EXPECT_FALSE(fielder->throww);
        EXPECT_TRUE(animator->GetBool("run"));
        // 9.5 m, with slightly more slack than the 0.083 m he covers in one frame.
        EXPECT_NEAR(fielder->transform().position().z, 5.0f * 1.9f, 0.11f);

        frames(12); // 2.1 s
        EXPECT_TRUE(fielder->throww);
        EXPECT_FALSE(fielder->run);
        EXPECT_FALSE(before->activeSelf());
        EXPECT_TRUE(after->activeSelf());
        const float z = fielder->transform().position().z;
        // Still running, he would gain 0.25 m in these three frames.
        frames(3);
        EXPECT_TRUE(animator->GetBool("shoot"));
        EXPECT_FALSE(animator->GetBool("run"));
        EXPECT_EQ(fielder->transform().position().z, z); // he stops to throw
    }
}

TEST_F(FakeFielderTest, TheCameraClosesHalfTheGroundDistanceEachStepAtItsOwnHeight) {
    GameObject* cam = GameObject::Create("FakeFielderCam");
    cam->transform().localPosition = {0, 4, 0};
    auto* follow = cam->AddComponent<FakeFielderCamp>();
    GameObject* target = GameObject::Create("target");
    // Half of (8, -16) on the ground is (4, -8); half of the remaining (4, -8) brings the camera
    // to (6, -12). The target's height of 1 must not pull it down from 4.
    target->transform().localPosition = {8, 1, -16};
    follow->target = target;
    frames(2); // 0.0333 s: one physics step
    EXPECT_EQ(cam->transform().position(), Vector3(4, 4, -8));
    frames(1); // the second step
    EXPECT_EQ(cam->transform().position(), Vector3(6, 4, -12));
}
