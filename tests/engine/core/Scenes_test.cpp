/*
 * Checks when a scene load takes effect and which objects live through it. Scenes are registered
 * as functions that build their objects; a load request leaves the active scene alone until a
 * frame has run. Two small behaviours placed in the Menu scene report through static members what
 * happened during the load, since the tests hold no pointer to objects built there.
 */
#include "EngineFixture.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {
class Survivor : public Behaviour {
public:
    void Awake() override {
        // A second copy from a later load of the same scene removes itself, as managers do.
        if (instance && instance != this) {
            GameObject::Destroy(&gameObject());
            return;
        }
        instance = this;
        GameObject::DontDestroyOnLoad(&gameObject());
    }
    void OnDestroy() override {
        // A duplicate that removes itself must not clear the pointer to the original, hence the
        // comparison.
        if (instance == this) instance = nullptr;
    }
    static inline Survivor* instance = nullptr;
};

// Counts its own Awake and checks the whole scene existed by then.
class SeesSibling : public Behaviour {
public:
    // The scene creates "later" after this component is added, so the lookup succeeds only if
    // Awake is held back until the whole scene is built.
    void Awake() override { sawSibling = GameObject::Find("later") != nullptr; }
    static inline bool sawSibling = false;
};

class ScenesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The static outlives a test; a stale pointer would make the next Survivor take itself for
        // a duplicate.
        Survivor::instance = nullptr;
        // Registration order gives the build index: Start is 0 and Menu is 1, which the tests rely
        // on.
        SceneManager::registerScene("Start", [] { GameObject::Create("splash"); });
        SceneManager::registerScene("Menu", [] {
            GameObject::Create("Canvas")->AddComponent<Survivor>();
            GameObject::Create("menuOnly")->AddComponent<SeesSibling>();
            GameObject::Create("later");
        });
    }
};
} // namespace

TEST_F(ScenesTest, LoadReplacesObjectsButKeepsPersistentOnes) {
    SceneManager::LoadScene(0);
    frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Start");
    EXPECT_NE(GameObject::Find("splash"), nullptr);

    SceneManager::LoadScene("Menu");
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Start"); // not before the end of the frame
    frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
    EXPECT_EQ(GameObject::Find("splash"), nullptr);
    EXPECT_TRUE(SeesSibling::sawSibling) << "Awake ran before the scene was complete";
    Survivor* first = Survivor::instance;
    ASSERT_NE(first, nullptr);

    SceneManager::LoadScene("Menu"); // again: the copy destroys itself, the original stays
    frames(2);
    EXPECT_EQ(Survivor::instance, first);
    // Three and not four: the kept Canvas plus the newly built menuOnly and later, without the
    // second Canvas.
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Untagged").size(), 3u); // Canvas, menuOnly, later
}

TEST_F(ScenesTest, AsyncLoadActivatesOverSeveralFrames) {
    SceneManager::LoadScene("Start");
    frames(1);
    auto op = SceneManager::LoadSceneAsync("Menu");
    frames(1);
    EXPECT_FALSE(op->isDone());
    EXPECT_GT(op->progress(), 0.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Start");
    // With activation withheld, progress stops at 0.9 and Start stays active however long the
    // frames run. Allowing it again finishes the load within one frame.
    op->allowSceneActivation = false;
    frames(10);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Start");
    op->allowSceneActivation = true;
    frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Menu");
}

TEST_F(ScenesTest, UnknownSceneIsAnError) {
    EXPECT_THROW(SceneManager::LoadScene("Nowhere"), std::invalid_argument);
    EXPECT_THROW(SceneManager::LoadScene(9), std::invalid_argument);
}
