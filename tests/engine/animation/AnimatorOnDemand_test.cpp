#include "AnimationFixture.h"

#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"

using namespace engine;

namespace {

// An arm that swings and a hand that slides along it, a leg that kicks; "walk" and "wave"
// cross-fade over half a second whenever "wave" is set.
const char* kTracks = R"("tracks": [
    {"path": "Arm", "property": "localEulerAngles", "keys": [ [0, 0, 0, 0], [1, 0, %A, 30] ]},
    {"path": "Arm/Hand", "property": "localPosition", "keys": [ [0, 0, 1, 0], [1, %H, 1, 0] ]},
    {"path": "Leg", "property": "localEulerAngles", "keys": [ [0, 0, 0, 0], [1, 40, 0, 0] ]} ])";

std::string tracks(const std::string& arm, const std::string& hand) {
    std::string t = kTracks;
    t.replace(t.find("%A"), 2, arm);
    t.replace(t.find("%H"), 2, hand);
    return t;
}

// Bit for bit: the game's seeds replay only if on-demand poses are exactly the eager ones.
bool same(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool same(const Quaternion& a, const Quaternion& b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

struct Figure {
    GameObject* root;
    Transform* hand;
    Transform* leg;
    Animator* animator;
};

} // namespace

class AnimatorOnDemandTest : public AnimationTest {
protected:
    void TearDown() override {
        Animator::setPoseOnDemand(false);
        AnimationTest::TearDown();
    }

    Figure build(bool onDemand, const std::filesystem::path& controller) {
        Animator::setPoseOnDemand(onDemand);
        GameObject* root = GameObject::Create(onDemand ? "lazy" : "eager");
        root->transform().localPosition = {2, 0, 1};
        GameObject* arm = GameObject::Create("Arm", root);
        GameObject* hand = GameObject::Create("Hand", arm);
        GameObject* leg = GameObject::Create("Leg", root);
        auto* a = root->AddComponent<Animator>();
        a->setController(AnimatorController::load(controller));
        return {root, &hand->transform(), &leg->transform(), a};
    }
};

// Read at any moment of the frame, even after game code switched states past the animate
// stage, a part posed on demand stands exactly where the eagerly posed twin's part stands; a
// part nobody reads is left alone until it is read.
TEST_F(AnimatorOnDemandTest, APartReadLateHasThePoseOfTheLastAdvance) {
    const std::string walk = clip("walk", 1, true, tracks("90", "0.5"));
    const std::string wave = clip("wave", 1, true, tracks("-60", "-0.3"));
    const auto controller = write("controller.json", R"({ "parameters": [ {"name": "wave", "type": "trigger"} ],
        "states": [ {"name": "walk", "clip": ")" + walk + R"("}, {"name": "wave", "clip": ")" +
                                                         wave + R"("} ],
        "transitions": [ {"from": "walk", "to": "wave", "duration": 0.5, "conditions": [ {"parameter": "wave", "mode": "trigger"} ]},
                         {"from": "wave", "to": "walk", "duration": 0.5, "conditions": [ {"parameter": "wave", "mode": "trigger"} ]} ] })");
    Figure eager = build(false, controller);
    Figure lazy = build(true, controller);

    frames(3);
    EXPECT_EQ(lazy.leg->localRotation, Quaternion::identity()) << "nobody has read the leg";
    for (int frame = 0; frame < 90; ++frame) {
        frames(1);
        if (frame % 20 == 7) {
            eager.animator->SetTrigger("wave");
            lazy.animator->SetTrigger("wave");
        }
        if (frame == 50) { // game code switches after the animate stage: the pose waits a frame
            eager.animator->Play("walk", 0.3f);
            lazy.animator->Play("walk", 0.3f);
        }
        ASSERT_TRUE(same(lazy.hand->position(), eager.hand->position())) << "frame " << frame;
        ASSERT_TRUE(same(lazy.hand->rotation(), eager.hand->rotation())) << "frame " << frame;
    }
    EXPECT_EQ(lazy.leg->localRotation, Quaternion::identity());
    eager.animator->Play("wave", 0.6f); // after this frame's advance: its pose is still the walk's
    lazy.animator->Play("wave", 0.6f);
    EXPECT_TRUE(same(lazy.leg->rotation(), eager.leg->rotation())) << "read at last, the leg has the same pose";
    EXPECT_NE(lazy.leg->localRotation, Quaternion::identity());
}

// An animator gone leaves its parts readable and no longer waiting for it.
TEST_F(AnimatorOnDemandTest, PartsOutliveTheirAnimator) {
    const std::string walk = clip("walk", 1, true, tracks("90", "0.5"));
    const auto controller =
        write("controller.json", R"({ "states": [ {"name": "walk", "clip": ")" + walk + R"("} ] })");
    Figure lazy = build(true, controller);
    frames(10);
    GameObject::Destroy(lazy.animator);
    frames(1);
    EXPECT_NE(lazy.leg->pendingPose(), 0u);
    EXPECT_EQ(lazy.leg->rotation(), Quaternion::identity()); // never posed
    EXPECT_EQ(lazy.leg->pendingPose(), 0u);
}
