// The effects where the scenes put them: the warm-up's flags and their counter, the coach's
// sprite sheet, the stands' flags waving in the match, the net in net practice.
#include "../support/ActivitySceneFixture.h"
#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/effects/FlagGate.h"
#include "game/effects/UVAnimation.h"

#include <set>
#include <string>

using engine::GameObject;
using GM = MenuManger::GAMEMODE;

namespace {
// The texture offsets a material shows over `seconds` of frames.
std::set<float> offsetsSeen(const engine::Material& m, float seconds) {
    std::set<float> seen;
    // Reads the offset after each frame at 60 frames a second. The set drops repeats, so the
    // result tells which sheet columns were shown, but not their order or how long each stayed.
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
        engine::GameLoop::runFrame(1.0f / 60.0f);
        seen.insert(m.mainTextureOffset.x);
    }
    return seen;
}
} // namespace

TEST_F(ActivitySceneTest, TheRunnerTakesEachFlagOnThePathOnceAndTheCounterCountsToThree) {
    loadActivity(2); // the path task
    GameObject* counter = GameObject::Find("FlagCounter");
    ASSERT_NE(counter, nullptr);
    EXPECT_TRUE(counter->activeInHierarchy()) << "shown with its course";
    auto* count = counter->transform().Find("Count")->gameObject().GetComponent<engine::Text>();
    EXPECT_EQ(count->text, "0/3");
    auto* jump = counter->transform().Find("Flag")->gameObject().GetComponent<engine::Animator>();

    // The course loaded with number 2 is reached as task(3): the two numbers are one apart.
    engine::Transform* flags = task(3).transform().Find("Flags");
    ASSERT_NE(flags, nullptr);
    ASSERT_EQ(flags->childCount(), 3);
    // Through the first flag twice, then the other two.
    const int order[] = {0, 0, 1, 2};
    const char* expected[] = {"1/3", "1/3", "2/3", "3/3"};
    for (int step = 0; step < 4; ++step) {
        SCOPED_TRACE(step);
        engine::Transform* flag = flags->GetChild(order[step]);
        // The runner is first put 3 units short of the flag and then on it, with frames between,
        // so that each visit is a fresh arrival. Without this the second visit to flag 0 would
        // prove nothing.
        runner().transform().setPosition(flag->position() + engine::Vector3{0, 0, -3});
        frames(3);
        runner().transform().setPosition(flag->position());
        frames(3);
        EXPECT_EQ(count->text, expected[step]);
        EXPECT_TRUE(flag->gameObject().GetComponent<FlagGate>()->taken());
        EXPECT_FALSE(flag->Find("Cloth")->gameObject().activeSelf()) << "a taken flag comes down";
        // By now the jump from the first visit has run for the 40 frames of waiting and two lots
        // of three, so it is past its end. A restart would have put the time back near 0, as the
        // other branch expects within three frames of a new flag.
        if (step == 1) {
            EXPECT_GT(jump->normalizedTime(), 1.0f) << "a flag already taken is not taken again";
        } else {
            EXPECT_LT(jump->normalizedTime(), 0.5f) << "the counter's flag jumps at each flag taken";
        }
        frames(40); // the jump is over before the next flag
    }
    EXPECT_TRUE(task(3).activeSelf()) << "flags are a bonus on the way, not the task's end";

    GamePlayManager::instance->activityManager->NextActivity();
    EXPECT_FALSE(counter->activeInHierarchy()) << "gone with its course";
}

TEST_F(ActivitySceneTest, TheCoachShiftsHisWeightFrameByFrame) {
    loadActivity();
    GameObject* coach = GameObject::Find("Coach");
    ASSERT_NE(coach, nullptr);
    auto* card = coach->transform().Find("Card")->gameObject().GetComponent<engine::MeshRenderer>();
    ASSERT_NE(card, nullptr);
    // A reference to the card's own material, so the offsets written during later frames are seen
    // through it.
    const engine::Material& m = *card->sharedMaterial;
    EXPECT_FLOAT_EQ(m.mainTextureScale.x, 0.25f) << "one frame of four at a time";
    // Steps of a quarter are exact in binary, so a set of floats can be compared without a
    // tolerance.
    EXPECT_EQ(offsetsSeen(m, 2.0f), (std::set<float>{0.0f, 0.25f, 0.5f, 0.75f}));
}

TEST_F(MatchSceneTest, TheStandsFlagsWaveThroughTheirSheet) {
    loadMatch(GM::TOURNAMENT);
    for (int stand = 0; stand < 4; ++stand) {
        SCOPED_TRACE(stand);
        GameObject* group = GameObject::Find("StandFlags" + std::to_string(stand));
        ASSERT_NE(group, nullptr);
        // Taken from the component that moves the sheet, and each group is checked for itself, so
        // one stand that stays still fails under its own number.
        const engine::Material& m = *group->GetComponent<UVAnimation>()->material;
        EXPECT_EQ(offsetsSeen(m, 1.0f), (std::set<float>{0.0f, 0.25f, 0.5f, 0.75f}));
    }
}

TEST_F(MatchSceneTest, NetPracticePutsUpTheNettingWithItsSixJoints) {
    GameManager& gm = loadMatch(GM::NETPRACTICE);
    ASSERT_NE(gm.net, nullptr);
    EXPECT_TRUE(gm.net->activeInHierarchy());
    engine::Transform* cloth = gm.net->transform().Find("NetCloth");
    ASSERT_NE(cloth, nullptr);
    EXPECT_NE(cloth->gameObject().GetComponent<engine::Animator>(), nullptr);
    // NetAnimations::triggerFor() turns joint names such as these into the names of the sways and
    // gives an empty string for a name it does not know, so renaming a joint has to be done in
    // both places.
    for (const char* joint : {"TopRight_joint", "BottomRight_joint", "MiddleDown_joint", "MiddleUp_joint",
                              "TopLeft_joint", "BottomLeft_joint"})
        EXPECT_NE(cloth->Find(joint), nullptr) << joint;
}
