/*
 * Flies a ball by moving its transform a step at a time and checks which ghosts of the trail show.
 * The fixture hangs the trail on a plain sphere, fly() moves the ball before each frame is run,
 * and shownGhosts() looks the ghosts up by name, so the tests see what the scene holds as well as
 * what showing() reports.
 */
#include "../../engine/core/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "game/scenes/BallTrail.h"

#include <string>
#include <vector>

using engine::GameObject;
using engine::Vector3;

namespace {

class BallTrailTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ball = GameObject::Create("Ball");
        ball->AddComponent<engine::MeshRenderer>(engine::MeshLibrary::sphere(0.06f), nullptr);
        trail = BallTrail::attach(*ball, nullptr);
    }
    // Moves the ball `step` metres down the pitch a frame for `n` frames.
    void fly(int n, Vector3 step, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) {
            ball->transform().localPosition += step;
            frames(1, dt);
        }
    }
    std::vector<Vector3> shownGhosts() const {
        std::vector<Vector3> out;
        for (int i = 0; i < BallTrail::ghosts; ++i) {
            // A ghost that is missing or switched off is left out, so the size of the list is the
            // number on show.
            GameObject* g = GameObject::Find("BallTrail/ghost" + std::to_string(i));
            if (g && g->activeSelf()) out.push_back(g->transform().position());
        }
        return out;
    }
    GameObject* ball = nullptr;
    BallTrail* trail = nullptr;
};

} // namespace

TEST_F(BallTrailTest, TheGhostsFollowTheBallInFlightAtEvenSteps) {
    fly(30, {0, 0, -0.5f}); // 30 m/s towards the batsman
    ASSERT_TRUE(trail->showing());
    const std::vector<Vector3> ghosts = shownGhosts();
    ASSERT_EQ(ghosts.size(), static_cast<size_t>(BallTrail::ghosts));
    const Vector3 at = ball->transform().position();
    for (size_t i = 0; i < ghosts.size(); ++i) {
        SCOPED_TRACE(i);
        // The ball flies towards -z, so behind it is +z, and ghost 0 already lies one whole
        // spacing back.
        EXPECT_NEAR(ghosts[i].z - at.z, BallTrail::spacing * static_cast<float>(i + 1), 1e-3f) << "behind the ball";
        EXPECT_NEAR(ghosts[i].x, 0.0f, 1e-4f) << "on its path";
    }
}

TEST_F(BallTrailTest, NoTrailForAHeldRollingJumpingOrFrozenBall) {
    struct Case {
        const char* what;
        Vector3 step;
        float dt;
    };
    // At 1/60 s a frame, 0.05 m is 3 m/s and 18 m is 1080 m/s, a jump rather than a flight.
    const std::vector<Case> cases{
        {"a slow roll", {0, 0, -0.05f}, 1.0f / 60.0f},
        {"frozen: no time passes", {0, 0, 0}, 0.0f},
        {"put back in the bowler's hand", {0, 0, 18.0f}, 1.0f / 60.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Flying again first brings the trail back after the case before; without it the checks
        // for no trail would prove nothing.
        fly(20, {0, 0, -0.5f});
        ASSERT_TRUE(trail->showing());
        fly(1, c.step, c.dt);
        EXPECT_FALSE(trail->showing());
        EXPECT_TRUE(shownGhosts().empty());
    }
    fly(20, {0, 0, -0.5f});
    ball->SetActive(false);
    frames(1);
    EXPECT_TRUE(shownGhosts().empty()) << "a hidden ball";
}
