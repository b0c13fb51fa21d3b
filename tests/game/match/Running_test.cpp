/*
 * Runs one runner between two ends and checks how he counts his runs, which way he faces and what
 * he reports when his scene closes. Reaching a destination adds a run, and the second one ends the
 * scene. The destination he heads for next carries over from one scene to the following one, so
 * the result of a scene depends on those before it.
 */
#include "../../engine/core/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/match/GameManager.h"
#include "game/match/Running.h"
#include "game/presentation/CutManager.h"

#include <algorithm>

using engine::GameObject;
using engine::Vector3;

namespace {

// One runner between his own end at z -8.8 and the far end at z 8.9, laid out as the match lays
// them out: under a frame turned so that the pitch is its x axis.
class RunningTest : public EngineTest {
protected:
    static constexpr Vector3 kHome{-0.9f, 0.0f, -8.8f};
    static constexpr Vector3 kFar{-0.9f, 0.0f, 8.9f};

    void SetUp() override {
        EngineTest::SetUp();
        engine::PhysicsWorld::reset();
        engine::PhysicsWorld::install();
        runners = GameObject::Create("Runners");
        runners->transform().setLocalEulerAngles({0, -90, 0});
        // The frame stays inactive until the runner has both targets, so he is never active
        // without them.
        runners->SetActive(false);
        GameObject* g = GameObject::Create("Runner", runners);
        g->transform().setPosition(kHome);
        // His quarter turn adds to that of the frame: -90 and -90 make half a turn, which points
        // his forward along -z.
        g->transform().setLocalEulerAngles({0, -90, 0}); // facing home: -z
        runner = g->AddComponent<Running>();
        runner->target2 = &end("Home", kHome);
        runner->target1 = &end("Far", kFar);
        runners->SetActive(true);
    }
    // The manager pointers are static and outlive the scene, so they are cleared here; otherwise
    // the next test could follow them to destroyed objects.
    void TearDown() override {
        EngineTest::TearDown();
        engine::PhysicsWorld::reset();
        GameManager::instance = nullptr;
        CutManager::instance = nullptr;
    }
    engine::Transform& end(const char* name, Vector3 at) {
        GameObject* g = GameObject::Create(name, runners);
        g->transform().setPosition(at);
        return g->transform();
    }
    // Runs the scene to its end; returns the furthest z he reached and checks he faced his way.
    float runScene() {
        float furthest = runner->transform().position().z;
        // The cap keeps a runner who never stops from hanging the test; the check after the loop
        // then fails instead.
        for (int step = 0; step < 1000 && runner->moving; ++step) {
            const float before = runner->transform().position().z;
            const float facing = runner->transform().forward().z;
            frames(1);
            const float z = runner->transform().position().z;
            furthest = std::max(furthest, z);
            // Movement and facing must have the same sign, so their product is positive in both
            // directions. Frames in which he stands still are skipped.
            if (z != before) {
                EXPECT_GT((z - before) * facing, 0.0f) << "running backwards";
            }
        }
        EXPECT_FALSE(runner->moving);
        return furthest;
    }

    GameObject* runners = nullptr;
    Running* runner = nullptr;
};

} // namespace

// In the first scene he starts on his first destination, so one run is counted before he moves and
// the far end makes two. The second reset puts him home but leaves the far end as his next
// destination, so he needs both crossings for the same two runs.
TEST_F(RunningTest, AFirstDestinationAtHisOwnEndCountsAtOnceSoTheScenesAlternateOneAndTwoCrossings) {
    runner->reset();
    frames(2);
    EXPECT_EQ(runner->runs, 1) << "his own end counts at once";

    EXPECT_NEAR(runScene(), kFar.z, 1e-4f);
    EXPECT_EQ(runner->runs, 2);
    EXPECT_EQ(runner->transform().position(), kFar) << "one crossing";

    runner->reset();
    EXPECT_EQ(runner->transform().position(), kHome);
    EXPECT_NEAR(runScene(), kFar.z, 1e-4f);
    EXPECT_EQ(runner->runs, 2);
    EXPECT_EQ(runner->transform().position(), kHome) << "there and back";
}

// The two managers are disabled, so what changes in them here comes from the runner. He makes a
// single crossing, yet scores 2, because his own end counted first.
TEST_F(RunningTest, HisSecondEndClosesTheRunnersSceneWithTwoRuns) {
    auto* gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
    gm->setEnabled(false);
    auto* cuts = GameObject::Create("CutManager")->AddComponent<CutManager>();
    cuts->setEnabled(false);
    cuts->state = CutManager::CutState::RUNNER;
    runner->reset();
    runScene();
    EXPECT_EQ(cuts->state, CutManager::CutState::OFF);
    EXPECT_EQ(gm->player1score, 2);
}
