/*
 * Checks the start button's loader, which hides its loading picture on waking, shows it when
 * shift() runs and then loads the start scene if the build has one.
 */
#include "../../engine/core/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "game/presentation/BeforeStart.h"

class BeforeStartTest : public EngineTest {};

TEST_F(BeforeStartTest, HidesItsLoadingPictureUntilPressedThenLoadsTheStartScene) {
    bool built = false;
    engine::SceneManager::registerScene(BeforeStart::sceneName, [&built] { built = true; });
    engine::GameObject* button = engine::GameObject::Create("LoadingButton");
    // The button stays inactive until the picture is assigned, because activation is when the
    // component hides it.
    button->SetActive(false);
    auto* loader = button->AddComponent<BeforeStart>();
    loader->loading = engine::GameObject::Create("loading");
    button->SetActive(true);
    EXPECT_FALSE(loader->loading->activeSelf());

    button->SendMessage("shift");
    EXPECT_TRUE(loader->loading->activeSelf());
    // The scene is not built within the press itself, so some frames are run first.
    frames(10);
    EXPECT_TRUE(built);
}

TEST_F(BeforeStartTest, ABuildWithoutTheStartSceneStaysPut) {
    engine::GameObject* button = engine::GameObject::Create("LoadingButton");
    auto* loader = button->AddComponent<BeforeStart>();
    EXPECT_NO_THROW(loader->shift());
}
