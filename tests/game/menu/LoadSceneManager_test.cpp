#include "../../engine/core/EngineFixture.h"
#include "engine/core/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/menu/LoadSceneManager.h"

using engine::GameObject;
using engine::SceneManager;

namespace {
class LoadSceneManagerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::registerScene("Start", [] {
            auto* loader = GameObject::Create("SceneLoader")->AddComponent<LoadSceneManager>();
            loader->sceneName = "Menu";
            loader->delay = 1.0f;
            GameObject* indicator = GameObject::Create("Loading");
            indicator->SetActive(false);
            loader->indicator = indicator;
        });
        SceneManager::registerScene("Menu", [] { GameObject::Create("menu"); });
    }
    bool indicatorShown() {
        GameObject* o = GameObject::Find("Loading");
        return o && o->activeSelf();
    }
};
} // namespace

// A player never looks at a still picture wondering: from the moment the menu starts loading
// until it replaces the start-up scene the indicator is up, and not a frame before.
TEST_F(LoadSceneManagerTest, TheIndicatorShowsFromTheStartOfTheLoadUntilTheNewScene) {
    SceneManager::LoadScene("Start");
    frames(1);
    ASSERT_NE(GameObject::Find("SceneLoader"), nullptr);
    frames(30); // half the wait
    EXPECT_FALSE(indicatorShown());
    bool seen = false;
    for (int i = 0; i < 60 && !GameObject::Find("menu"); ++i) {
        seen = seen || indicatorShown();
        frames(1);
    }
    EXPECT_TRUE(seen) << "shown while the menu loaded";
    EXPECT_NE(GameObject::Find("menu"), nullptr);

    // A tap that skips the wait shows it at once.
    SceneManager::LoadScene("Start");
    frames(1);
    GameObject::Find("SceneLoader")->GetComponent<LoadSceneManager>()->loadNow();
    EXPECT_TRUE(indicatorShown());
}

// The start-up clip fades out before the menu is asked for; the indicator may come up earlier
// than the load to fill that wait.
TEST_F(LoadSceneManagerTest, AnEarlierIndicatorFillsTheWaitBeforeTheLoad) {
    SceneManager::LoadScene("Start");
    frames(1);
    GameObject::Find("SceneLoader")->GetComponent<LoadSceneManager>()->indicatorDelay = 0.5f;
    frames(1); // Start runs
    frames(20);
    EXPECT_FALSE(indicatorShown());
    frames(15); // 0.6 s
    EXPECT_TRUE(indicatorShown());
    EXPECT_EQ(GameObject::Find("menu"), nullptr) << "the load itself still waits for its second";
}
