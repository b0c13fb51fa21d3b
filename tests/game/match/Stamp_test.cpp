/*
 * Checks how the stumps switch between two sets of meshes, one drawn while they stand and one
 * while they are broken, when the batsman is bowled and when they are reset. The fixture builds
 * them from the rig and controller assets and runs one frame before the test begins. The test then
 * follows one ball in order: standing, broken, reset, and finally no longer out. The reset acts in
 * two stages, with the meshes swapped at once and the out state cleared later.
 */
#include "../../engine/core/EngineFixture.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/FigureRig.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/match/Stamp.h"
#include "game/scenes/FigureBuilder.h"
#include "game/scenes/MatchFigures.h"

using engine::GameObject;

namespace {

// The batsman's stumps as the ground builds them (one animated set), dressed for the match.
class StampTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Animator::install();
        GameObject* set = GameObject::Create("stamp");
        set->transform().localPosition = {0, 0, -10};
        FigureBuilder::buildParts(*set, *engine::FigureRig::load("stumps_rig.json"), [](const engine::FigurePart& p) {
            return FigureBuilder::sharedMaterial(p.material);
        });
        animator = set->AddComponent<engine::Animator>(engine::AnimatorController::load("stumps.json"));
        stamp = &MatchFigures::dressStumps(*set);
        frames(1);
    }
    // Whether every mesh of the objects is drawn (true) or none is (false).
    static bool drawn(const std::vector<GameObject*>& objects, bool expected) {
        for (GameObject* o : objects)
            for (auto* mesh : o->GetComponentsInChildren<engine::MeshRenderer>(true))
                if (mesh->enabled() != expected) return false;
        return true;
    }
    Stamp* stamp = nullptr;
    engine::Animator* animator = nullptr;
};

} // namespace

TEST_F(StampTest, BowledTheyBreakAndTheResetStandsThemUpAtOnceButClearsTheOutHalfASecondLater) {
    // drawn() returns true for an empty list whatever is expected, so without these two checks the
    // mesh checks below could pass on no objects.
    ASSERT_FALSE(stamp->real.empty());
    ASSERT_FALSE(stamp->fake.empty());
    EXPECT_TRUE(drawn(stamp->fake, true));
    EXPECT_TRUE(drawn(stamp->real, false));

    stamp->playOutAnimation();
    frames(30);
    EXPECT_TRUE(stamp->isOut);
    EXPECT_TRUE(drawn(stamp->fake, false));
    EXPECT_TRUE(drawn(stamp->real, true));
    EXPECT_EQ(animator->currentStateName(), "StumpAnim_02");

    stamp->resetStamp();
    EXPECT_TRUE(drawn(stamp->fake, true));
    EXPECT_TRUE(drawn(stamp->real, false));
    frames(24); // 0.4 s
    EXPECT_TRUE(stamp->isOut);
    EXPECT_TRUE(animator->GetBool("reset"));
    EXPECT_EQ(animator->currentStateName(), "idle");
    // These 12 frames bring the count since the reset to 36, or 0.6 s at 60 frames a second, which
    // is past the half second.
    frames(12);
    EXPECT_FALSE(stamp->isOut);
    EXPECT_FALSE(animator->GetBool("reset"));
}
