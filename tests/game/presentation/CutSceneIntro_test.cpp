/*
 * Runs the intro scene and checks where its start cut-scene leads. The fixture loads the scene and
 * finds the cut-scene component by its object path. The tests then step it by hand, through
 * nextScenery for one team after another or through skip to leave early, and run a frame so that
 * the requested scene becomes the active one. The quality test needs no scene: it calls a static
 * function and reads back engine-wide settings.
 */
#include "../support/MenuSceneFixture.h"
#include "engine/core/Application.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "game/presentation/CutSceneOnStart.h"
#include "game/presentation/StartCutScene.h"
#include "game/scenes/IntroScene.h"
#include "game/scenes/SceneNames.h"

namespace {
class CutSceneIntroTest : public MenuSceneTest {
protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        engine::SceneManager::LoadScene(IntroScene::sceneName);
        // The lookup below dereferences what Find returns, so the scene's objects must exist by
        // then.
        frames(2);
        scenery = engine::GameObject::Find("Intro/StartCutScene")->GetComponent<CutSceneOnStart>();
    }
    CutSceneOnStart* scenery = nullptr;
};
} // namespace

TEST_F(CutSceneIntroTest, EachTeamTakesItsTurnInTheKitThenTheMenuLoads) {
    const size_t teams = scenery->playerTexturesOfAllTeam.size();
    // More than three teams are needed for the three sceneries to wrap: team 3 is back at index 0.
    ASSERT_GT(teams, 3u);
    // The first call already moves on to index 1, so the loop starts there.
    for (size_t team = 1; team < teams; ++team) {
        SCOPED_TRACE(team);
        scenery->nextScenery();
        EXPECT_EQ(scenery->playerMaterial->mainTexture, scenery->playerTexturesOfAllTeam[team]);
        EXPECT_EQ(engine::RenderSettings::skybox, scenery->allSkyBoxes[team % 3]);
        for (size_t env = 0; env < 3; ++env) EXPECT_EQ(scenery->Env[env]->activeSelf(), env == team % 3);
    }
    // The last team's turn still belongs to the intro; it takes one more call to leave.
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, IntroScene::sceneName);
    scenery->nextScenery();
    frames(1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, SceneNames::MainMenu);
}

TEST_F(CutSceneIntroTest, SkipShowsTheLoadingPanelAndLoadsTheMenuAtOnce) {
    StartCutScene* intro = scenery->GetComponent<StartCutScene>();
    intro->skip();
    EXPECT_TRUE(intro->loading->activeSelf());
    EXPECT_FALSE(intro->skipper->activeSelf());
    frames(1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, SceneNames::MainMenu);
}

// The intro sets the pictures' quality by the machine's memory: above 2 GB half-size textures,
// at or below it quarter size at the lowest level.
TEST(StartCutSceneQuality, TheMachinesMemoryPicksTheQualityStep) {
    struct Case {
        int memoryMB, level, limit;
    };
    const Case cases[] = {{8192, 1, 1}, {2049, 1, 1}, {2048, 0, 2}, {1024, 0, 2}, {0, 0, 2}};
    for (const Case& c : cases) {
        StartCutScene::applyDeviceQuality(c.memoryMB);
        EXPECT_EQ(engine::QualitySettings::qualityLevel, c.level) << c.memoryMB;
        EXPECT_EQ(engine::QualitySettings::textureSizeLimit, c.limit) << c.memoryMB;
    }
    // These settings are static and outlive the test, so fixed values are put back.
    engine::QualitySettings::qualityLevel = 1;
    engine::QualitySettings::textureSizeLimit = 0;
}
