#include "../support/MenuSceneFixture.h"
#include "engine/core/Application.h"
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
        frames(2);
        scenery = engine::GameObject::Find("Intro/StartCutScene")->GetComponent<CutSceneOnStart>();
    }
    CutSceneOnStart* scenery = nullptr;
};
} // namespace

TEST_F(CutSceneIntroTest, EachTeamTakesItsTurnInTheKitThenTheMenuLoads) {
    const size_t teams = scenery->playerTexturesOfAllTeam.size();
    ASSERT_GT(teams, 3u);
    for (size_t team = 1; team < teams; ++team) {
        SCOPED_TRACE(team);
        scenery->nextScenery();
        EXPECT_EQ(scenery->playerMaterial->mainTexture, scenery->playerTexturesOfAllTeam[team]);
        EXPECT_EQ(engine::RenderSettings::skybox, scenery->allSkyBoxes[team % 3]);
        for (size_t env = 0; env < 3; ++env) EXPECT_EQ(scenery->Env[env]->activeSelf(), env == team % 3);
    }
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
