#include "../../engine/core/EngineFixture.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/presentation/CutManager.h"
#include "game/scenes/CutScenePlacements.h"
#include "game/scenes/CutScenes.h"
#include "game/scenes/StadiumDressing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using engine::GameObject;

namespace {

class CutScenePlacementsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Renderer::setCurrent(nullptr);
        engine::Animator::install();
        CutScenePlacements::load();
        built = CutScenes::build();
    }
    CutScenes::Objects built;
};

void collectCameras(engine::Transform& t, std::vector<const engine::Camera*>& out) {
    if (const auto* cam = t.gameObject().GetComponent<engine::Camera>()) out.push_back(cam);
    for (engine::Transform* c : t.children()) collectCameras(*c, out);
}

} // namespace

// Each scene the director can play is built from a record of the shipped file: the scene's own,
// or the one its builder shares between scenes of one kind.
TEST_F(CutScenePlacementsTest, EveryScheduledSceneHasItsRecord) {
    const CutManager& cm = *built.cutManager;
    const GameObject* scenes[] = {cm.enterance,      cm.batEntrace,   cm.BowlerWarmUp,  cm.VSshow,
                                  cm.WalkIn,         cm.batout,       cm.batin,         cm.batmancel,
                                  cm.bowlerCelb,     cm.bowlerDisSIX, cm.bowlerDisfour, cm.cheerleader,
                                  cm.FakeOneFielder, cm.Runners,      cm.HandShake,     cm.PlayerSweat};
    const std::vector<std::string> records = CutScenePlacements::sceneNames();
    for (const GameObject* scene : scenes) {
        ASSERT_NE(scene, nullptr);
        bool found = false;
        for (const std::string& r : records) found = found || scene->name.rfind(r, 0) == 0;
        EXPECT_TRUE(found) << scene->name << " has no record in " << CutScenePlacements::file;
    }
}

// The authored camera poses keep every scene's camera above the turf and inside the ground, where
// the stands do not hide the picture.
TEST_F(CutScenePlacementsTest, EverySceneCameraStandsAboveTheTurfInsideTheGround) {
    std::vector<const engine::Camera*> cameras;
    collectCameras(built.root->transform(), cameras);
    ASSERT_FALSE(cameras.empty());
    for (const engine::Camera* cam : cameras) {
        const engine::Vector3 at = cam->transform().position();
        SCOPED_TRACE(cam->transform().parent()->gameObject().name);
        EXPECT_GT(at.y, 0.5f);
        EXPECT_LT(std::hypot(at.x, at.z), StadiumDressing::boundaryRadius + 15.0f);
        EXPECT_GE(cam->fieldOfView, 25.0f);
        EXPECT_LE(cam->fieldOfView, 60.0f);
    }
}
