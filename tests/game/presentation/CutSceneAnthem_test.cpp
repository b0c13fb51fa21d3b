/*
 * Checks the scene that plays the two teams' anthems before a match. The menu is loaded first and
 * given both teams, then the anthem scene is loaded and picks its clips from them. The first skip
 * moves to the second anthem in the same scene, and the second skip loads the match.
 */
#include "../menu/MenuScreenFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "game/presentation/AnthumCutScene.h"
#include "game/presentation/SoundManager.h"
#include "game/scenes/AnthemScene.h"
#include "game/scenes/SceneNames.h"

namespace {
class CutSceneAnthemTest : public MenuScreenTest {
protected:
    void SetUp() override {
        MenuScreenTest::SetUp();
        // The second skip needs a match scene to load, so one is added before the anthem scene is
        // looked up.
        addMatchScene();
        bool registered = false;
        for (int i = 0; i < engine::SceneManager::sceneCountInBuildSettings(); ++i)
            registered = registered || engine::SceneManager::GetSceneByBuildIndex(i).name == AnthemScene::sceneName;
        // Registered only when the build list does not already hold it, so the scene is not
        // entered twice.
        if (!registered) engine::SceneManager::registerScene(AnthemScene::sceneName, &AnthemScene::build);
    }
    static SoundManager::Clip anthemOf(int team) { return SoundManager::instance->anthums[static_cast<size_t>(team)]; }
};
} // namespace

TEST_F(CutSceneAnthemTest, SkippingTheFirstAnthemStartsTheSecondAndSkippingThatLoadsTheMatch) {
    MenuManger& mm = loadMenu();
    mm.selectedTeam1 = 3; // the player's side
    mm.selectedTeam2 = 5;
    engine::SceneManager::LoadScene(AnthemScene::sceneName);
    // Frames run before the lookup so that the new scene's objects exist and the first anthem has
    // begun.
    frames(2);
    AnthumCutScene* anthem = object("Anthem/AnthumCutScene")->GetComponent<AnthumCutScene>();
    EXPECT_EQ(anthem->counter, 1);
    EXPECT_EQ(anthem->skiptext->text, "SKIP THIS ANTHEM");
    EXPECT_EQ(SoundManager::instance->effect->clip(), anthemOf(5)) << "the visitors' anthem first";
    EXPECT_FALSE(anthem->skipper->activeSelf());

    frames(6 * 60); // the skip control appears once the anthem is under way
    ASSERT_TRUE(click("Anthem/AnthemCanvas/Skip"));
    EXPECT_EQ(anthem->counter, 2);
    EXPECT_EQ(anthem->skiptext->text, "SKIP");
    EXPECT_EQ(SoundManager::instance->effect->clip(), anthemOf(3));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, AnthemScene::sceneName);

    // The tap loads the match, so the control is gone once it is released.
    const engine::Vector2 at = engine::RectTransform::frameOf(*anthem->skipper).worldRect().center();
    engine::Input::pointerDown(0, at);
    frames(1);
    engine::Input::pointerUp(0, at);
    frames(1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, SceneNames::Match);
}
