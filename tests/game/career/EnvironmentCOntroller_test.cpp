// The picked stadium dresses the scenes outside the match: its environment comes on and its sky
// becomes the scene's, whatever the store holds.
#include "../../engine/core/LogCapture.h"
#include "../menu/MenuScreenFixture.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkyMaterial.h"
#include "game/career/stadiums/EnvironmentCOntroller.h"
#include "game/scenes/AnthemScene.h"
#include "game/scenes/StadiumDressing.h"

#include <array>

using engine::GameObject;

namespace {
class EnvironmentControllerTest : public MenuScreenTest {
protected:
    // Both arrays and the controller's two lists share one index, which is also the number stored
    // in "LastSelectedEnv".
    std::array<GameObject*, 4> environments{};
    std::array<std::shared_ptr<engine::SkyMaterial>, 4> skies{};
    EnvironmentCOntroller* controller = nullptr;

    // Four switched-off environments and their skies; the controller dresses as it is shown.
    void showControllerWith(int stored) {
        engine::PlayerPrefs::SetInt("LastSelectedEnv", stored);
        GameObject* holder = GameObject::Create("Controller");
        // The holder stays off while the component is added and its lists are filled. Switching it
        // on is the last step, so the controller finds the stored number, the environments and the
        // skies in place when it is first shown.
        holder->SetActive(false);
        controller = holder->AddComponent<EnvironmentCOntroller>();
        for (size_t i = 0; i < environments.size(); ++i) {
            environments[i] = GameObject::Create("Environment" + std::to_string(i), holder);
            // Each environment starts switched off, so one found on later was switched on by the
            // controller.
            environments[i]->SetActive(false);
            skies[i] = std::make_shared<engine::SkyMaterial>();
            controller->allEnvironments.push_back(environments[i]);
            controller->allSkybox.push_back(skies[i]);
        }
        holder->SetActive(true);
    }
    // Exactly one environment may be on. activeSelf reads the object's own switch, whatever its
    // parent's state. The sky is compared by pointer, so an equal copy would not pass.
    void expectDressedAs(size_t shown) {
        for (size_t i = 0; i < environments.size(); ++i)
            EXPECT_EQ(environments[i]->activeSelf(), i == shown) << "environment " << i;
        EXPECT_EQ(engine::RenderSettings::skybox, skies[shown]);
    }
};
} // namespace

TEST_F(EnvironmentControllerTest, ShowsThePickedStadiumsEnvironmentAndSky) {
    for (int stored : {0, 1, 2, 3}) {
        SCOPED_TRACE(stored);
        reset();
        showControllerWith(stored);
        expectDressedAs(static_cast<size_t>(stored));
    }
}

TEST_F(EnvironmentControllerTest, AStadiumTheSceneDoesNotHavePlaysTheFirstGroundAndSaysSo) {
    // The valid indices are 0 to 3, so these are one below the range, the first one past it and
    // one far beyond. All three must fall back to index 0.
    for (int stored : {-1, 4, 40}) {
        SCOPED_TRACE(stored);
        reset();
        // The capture has to exist before the controller is shown, since the error is logged
        // during that step. A new one for each pass keeps the expected count at one.
        LogCapture log("stadium");
        showControllerWith(stored);
        expectDressedAs(0);
        // Fatal on purpose: the next line reads the first entry, which must exist.
        ASSERT_EQ(log.at("error").size(), 1u);
        EXPECT_NE(log.at("error")[0].find("LastSelectedEnv " + std::to_string(stored)), std::string::npos);
    }
}

// The anthem scene stands in the picked stadium: the night ground under the night sky.
TEST_F(EnvironmentControllerTest, TheAnthemSceneStandsInThePickedStadium) {
    addMatchScene();
    bool registered = false;
    // The anthem scene is registered only if the build list has no scene of that name yet, so the
    // test works whatever was registered before it.
    for (int i = 0; i < engine::SceneManager::sceneCountInBuildSettings(); ++i)
        registered = registered || engine::SceneManager::GetSceneByBuildIndex(i).name == AnthemScene::sceneName;
    if (!registered) engine::SceneManager::registerScene(AnthemScene::sceneName, &AnthemScene::build);
    loadMenu();
    // Stored after the menu has loaded and before the anthem scene is requested, so 3 is the
    // number the new scene reads.
    engine::PlayerPrefs::SetInt("LastSelectedEnv", 3);
    engine::SceneManager::LoadScene(AnthemScene::sceneName);
    frames(1);
    ASSERT_NE(engine::RenderSettings::skybox, nullptr);
    // Colour and texture are compared rather than the pointer, so the check does not depend on
    // sky(3) handing out the very object the scene uses.
    EXPECT_EQ(engine::RenderSettings::skybox->topColor, StadiumDressing::sky(3)->topColor);
    EXPECT_EQ(engine::RenderSettings::skybox->texture, StadiumDressing::sky(3)->texture);
    EXPECT_NE(GameObject::Find("/StadiumDressing"), nullptr) << "the night environment built its ground";
    // Find passes over objects that are switched off, so a result here means environment 3 is on,
    // and the null below means environment 0 is off.
    EXPECT_NE(GameObject::Find("Anthem/EnvironmentCOntroller/Environment3"), nullptr);
    EXPECT_EQ(GameObject::Find("Anthem/EnvironmentCOntroller/Environment0"), nullptr) << "switched off";
}
